#pragma once

#include <QString>

#include <optional>

namespace tq {
namespace platform {
class Files;
class ShellLinks;
class Ui;
} // namespace platform

// The work of the Create Shortcut dialog: the shell folders under the Windows directory, the
// folder check, and making a link and moving it to its place.
class ShortcutMaker {
public:
    // Reads the Windows directory (WindowsDir).
    ShortcutMaker(platform::Files& files, platform::ShellLinks& links, platform::Ui& ui);

    const QString& WindowsDir() const { return m_windowsDir; }
    // The folder where new links are made first: WindowsDir\Start Menu\Programs\.
    QString programsFolder() const;

    // Makes a link named `name` (".lnk"/".pif" dropped) to `target` and moves it into `folder`;
    // a name taken there gets a free one. Reports a failure itself ("Unable to create shortcut
    // for <target>."); a user's abort is not reported.
    void CreateShortcut(const QString& folder, const QString& name, const QString& target,
                        const QString& arguments);

    // With `sPath` alone: the folder lists at least one entry. With `sFileName` alone: a normal
    // file (not hidden, system or a folder) matches that pattern. With both: a normal file in
    // the folder matches the pattern. Any failure of the listing gives false.
    bool FileOrDirExists(const std::optional<QString>& sFileName,
                         const std::optional<QString>& sPath);

    // The first name in `folder` matching the pattern `pattern` ("*", "?" and "." as the
    // listing reads them), among normal files, or also folders and hidden and system entries
    // when `everything`; empty when none. Throws platform::Failure when the folder cannot be
    // listed.
    QString FirstMatch(const QString& folder, const QString& pattern, bool everything);

private:
    platform::Files& m_files;
    platform::ShellLinks& m_links;
    platform::Ui& m_ui;
    QString m_windowsDir;
};

} // namespace tq
