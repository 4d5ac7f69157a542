#pragma once

#include "platform/Clock.h"
#include "platform/DriveMap.h"
#include "platform/Drives.h"
#include "platform/Failure.h"
#include "platform/Shell.h"
#include "platform/linux/FreedesktopTrash.h"
#include "platform/linux/LinuxOpener.h"

#include <functional>

namespace tq::platform {

// The shell of the program on Linux: the Recycle Bin is the user's freedesktop trash, written
// by FreedesktopTrash on native bytes; questions and error messages go through the Ui service
// (or, inside a job, through the job's channel).
class LinuxShell : public Shell {
public:
    // `topDirOf` finds the volume holding a native folder (unset: by device numbers; tests set
    // it to simulate volumes in temp folders). `mountTable` answers the text of the mount table
    // (/proc/self/mountinfo): emptying the whole bin reaches the trash on each of its mount
    // points, lettered or not, as sending a file to the bin uses its volume's top folder
    // whatever its letter. Unset: the drives' roots only.
    LinuxShell(Drives& drives, Ui& ui, Clock& clock, unsigned uid,
               std::function<std::string(const std::string&)> topDirOf = {},
               std::function<std::string()> mountTable = {});

    int fileOperation(FileOperation& operation, WorkProgress* progress = nullptr) override;
    int emptyRecycleBin(QWidget* owner, const QString& root, uint32_t flags,
                        WorkProgress* progress = nullptr) override;
    void deletePermanently(const QString& path, WorkProgress* progress = nullptr) override;
    QString restoreFromBin(const QString& item, BinConflict onConflict) override;

    // "Open" (or no verb) on a Windows path: programs start directly, documents and folders go
    // to the desktop's opener (see LinuxOpener), or give 31 when no application of the session
    // opens their type; "FileManager.exe" in the program's folder is this program itself,
    // started afresh from its own binary with its parameters as ownProgramArguments makes them.
    // A bare name without drive or folder is looked up in PATH, and a URL ("https://...") goes
    // to the opener, as ShellExecute does. The launch bar's four Windows programs (LaunchCounterparts) start the
    // desktop's browser, text editor, paint program and word processor. The "properties" verb
    // opens the host's sheet.
    intptr_t execute(QWidget* owner, const QString& verb, const QString& file,
                     const QString& parameters, const QString& directory, int showCommand) override;
    bool executeEx(ShellExecuteInfo& info) override;

    LinuxOpener& opener() { return m_opener; }

private:
    struct Source {
        QString path;
        QString name; // as shown in the shell's messages
        std::string native;
    };

    FreedesktopTrash trashOf(const QString& root) const;
    MsgResult ask(WorkProgress* progress, const QString& text, const QString& title,
                  MsgButtons buttons, MsgIcon icon, MsgDefault defaultButton = MsgDefault::Button1);
    void reportError(WorkProgress* progress, uint16_t flags, const QString& verb,
                     const QString& name, const Failure& failure);
    std::vector<Source> existingSources(FileOperation& operation, WorkProgress* progress,
                                        const QString& verb, int& result);
    int deleteFiles(FileOperation& operation, WorkProgress* progress);
    int moveFiles(FileOperation& operation, WorkProgress* progress);

    Drives& m_drives;
    Ui& m_ui;
    Clock& m_clock;
    unsigned m_uid;
    std::function<std::string(const std::string&)> m_topDirOf;
    std::function<std::string()> m_mountTable;
    LinuxOpener m_opener;
};

// The command line "FileManager.exe" gets from ShellExecute's parameters: split as a shell
// splits words (quotes group), each word that names a place of a drive of `map` ("C:\Data\")
// turned into that place's native path, which our program takes; other words as they are.
std::vector<std::string> ownProgramArguments(const DriveMap& map, const QString& parameters);

} // namespace tq::platform
