#pragma once

#include "commands/RecentFiles.h"
#include "jobs/Executor.h"

#include <QString>

#include <cstdint>
#include <memory>

class QWidget;

namespace tq {

class CommandMap;
class FileManagerContext;
namespace platform {
class Files;
class Platform;
class Registry;
class Shell;
class Ui;
} // namespace platform

// The commands that hand files to the shell:
// - "&Open" (file menu) and "Open" (Recycle Bin menu): the shell open call for the current
//   folder joined with the selected row's text;
// - a double-click on a row: remembered under "&Go" (RecentFiles), then a ".zip" (any case)
//   goes to the "UnZip" command and anything else to the shell open call, under the hourglass;
// - an element of the recent files: the shell open call for its path (a ".zip" too);
// - "R&un": the Run dialog; "&New Window": the shell open call for "FileManager.exe" in the
//   program's folder, with the window's folder as its parameter, so the new one opens there;
// - "File Properties" (and the toolbar's Properties): the sheet of the selected file, failing
//   with "Error"; "&Properties" and the folder menu's "Properties": the sheet of the current
//   folder, failing with "Error In Properties Window" titled "Error"; the Recycle Bin's
//   "&Properties": the same for "C:\Recycled\".
// With no selected row, the commands of the selected file do nothing. The open calls of a row
// and of a recent file are made on the file's volume's lane of the window's executor: a volume
// that stops answering holds them, never the window, and the box that nothing opens the file
// comes when the call returns (at once on a volume that answers).
class OpenCommands {
public:
    explicit OpenCommands(FileManagerContext& window);

    void mnuOpenFile_click();
    void mnuRBOpen_click();
    void ListView1_DblClick();
    void mnuRecentFiles_click(const QString& path);
    void mnuRun_click();
    void mnuNewWindow_click();
    void mnuFileProperties_click();
    void mnuRFProperties_click();
    void mnuRecycleBinProperties_click();

    RecentFiles& recentFiles() { return m_recent; }

private:
    void openSelected();
    void openOnLane(const QString& path);
    void folderProperties(const QString& path);
    QString selectedPath();

    FileManagerContext& m_window;
    RecentFiles m_recent;
    jobs::Caller m_calls; // last: answers on their way go first
};

// The shell open call for a file the user opens (the Run box; a row and a recent file go the
// same way on their volume's lane), with `owner`, where it is called. Where no program opens the
// file's type, a box says so once, with the type that has none: "No Program Is Set To Open
// notes.xyz (XYZ File)" (without the type for a name without extension). Returns the shell's
// result.
intptr_t openForUser(platform::Shell& shell, platform::Files& files, platform::Registry& registry,
                     platform::Ui& ui, QWidget* owner, const QString& file);

// Wires the commands above into the window's command map and its file list, and makes the
// program's properties sheets the shell's (their folder counts run on the window's job
// runner). The commands live as long as the menu items they are wired to.
void installOpenCommands(CommandMap& commands, FileManagerContext& window);

} // namespace tq
