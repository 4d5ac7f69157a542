#pragma once

#include "platform/Drives.h"
#include "platform/ShellLinks.h"

#include <string>

namespace tq::platform {

// The native folders behind the shell folders.
struct ShellPlaces {
    std::string windows;      // the per-user folder windowsDirectory() names
    std::string desktop;      // the desktop folder
    std::string applications; // the user's applications menu folder
    std::string autostart;    // the programs started at login

    // The user's places after the XDG base and user directories.
    static ShellPlaces forUser();
};

// Shell links as symbolic links (every file manager and program follows them), with a
// desktop-entry launcher beside those put on the desktop or in the menu, and one in the
// autostart folder for those put in Startup.
class LinuxShellLinks : public ShellLinks {
public:
    LinuxShellLinks(Drives& drives, ShellPlaces places)
        : m_drives(drives), m_places(std::move(places)) {}

    QString windowsDirectory() override;
    int32_t createShellLink(const QString& group, const QString& name, const QString& target,
                            const QString& arguments) override;
    int moveLink(const QString& from, const QString& to, bool& aborted) override;
    bool announceLink(const QString& folder, const QString& name, const QString& target) override;

private:
    void makeFolders();

    Drives& m_drives;
    ShellPlaces m_places;
};

// "dir/Name.lnk" -> "dir/Name (2).lnk" for n = 2, and so on.
std::string numberedName(const std::string& path, int n);

} // namespace tq::platform
