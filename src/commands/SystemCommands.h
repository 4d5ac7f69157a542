#pragma once

namespace tq {

class CommandMap;
class FileManagerContext;

namespace jobs {
class Caller;
} // namespace jobs

// The commands that reach beyond files:
// - File > "R&estart Computer" asks "Are You Sure You Want To Restart The Computer?" (Yes/No,
//   "Restart Computer") and on Yes asks the session to restart the computer;
// - File > "&Shut Down Computer" the same with "Are You Sure You Want To Shut Down The
//   Computer?", "Shut Down Computer" and powering off.
//   Neither saves nor closes the program first, and a refused request is not reported.
// - Tools > "F&ormat Disk" opens the shell's format dialog for drive A: when A: is a removable
//   drive (the floppy drive), whatever the current folder is; otherwise it shows
//   "Will Not Format Any Drive Except A:\" titled "Warning" and formats nothing.
// - Tools > "Open MS Dos Window" opens the user's terminal in the folder the window shows (the
//   archive's folder in an archive); where no terminal is installed it says "Unable To Open A
//   Terminal: No Terminal Is Installed", and any other failure (the folder gone) is reported
//   under "frmFileManager.mnuOpenDOSWindow_Click". The terminal is started on the folder's
//   volume's lane of the window's executor: a volume that stops answering holds it, never the
//   window, and its box comes when the call returns (at once on a volume that answers).
void installSystemCommands(CommandMap& commands, FileManagerContext& window);

void mnuRestart_Click(FileManagerContext& window);
void mnuShutDown_Click(FileManagerContext& window);
void mnuFormatDisk_Click(FileManagerContext& window);
// `calls`: where the terminal's answers arrive.
void mnuOpenDOSWindow_Click(FileManagerContext& window, jobs::Caller& calls);

} // namespace tq
