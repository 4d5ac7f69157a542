#pragma once

#include <QString>

#include <cstdint>

namespace tq::platform {

// The user's shell folders and the links (shortcuts) made in them.
//
// windowsDirectory() is a per-user folder whose well-known subfolders are the desktop's own
// places: "Desktop" the desktop folder, "Start Menu\Programs" the applications menu folder,
// "Start Menu\Programs\Startup" the programs started at login; the others ("Favorites",
// "Start Menu\Programs\Accessories", "Application Data\Microsoft\Internet Explorer\Quick
// Launch") are plain folders. All exist once windowsDirectory() has answered.
class ShellLinks {
public:
    virtual ~ShellLinks() = default;

    // The Windows path of that folder, without a trailing backslash.
    virtual QString windowsDirectory() = 0;

    // Makes the link "<name>.lnk" to `target` (a Windows path) in the folder
    // windowsDirectory()\Start Menu\Programs\. `group` and `arguments` are handed on as the
    // caller gives them ("" = the Programs folder itself, no arguments). Nonzero on success.
    virtual int32_t createShellLink(const QString& group, const QString& name,
                                    const QString& target, const QString& arguments) = 0;

    // Moves a link file to `to` (a file path); a name taken there gets a free one instead
    // ("Name (2).lnk", ...). 0 on success, else an error number; `aborted` tells whether the
    // user stopped it.
    virtual int moveLink(const QString& from, const QString& to, bool& aborted) = 0;

    // Tells the desktop about a link to `target` named `name` that now lies in `folder`: where
    // that folder is the desktop, the applications menu or the login programs, a launcher the
    // desktop shows is written there (or, for the login programs, into their own place).
    // Elsewhere nothing happens. False when a launcher was due but could not be written.
    virtual bool announceLink(const QString& folder, const QString& name,
                              const QString& target) = 0;
};

} // namespace tq::platform
