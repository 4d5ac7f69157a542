#pragma once

namespace tq {

class CommandMap;
class FileManagerContext;

// The commands that reach beyond files:
// - File > "R&estart Computer" asks "Are You Sure You Want To Restart The Computer?" (Yes/No,
//   "Restart Computer") and on Yes asks the session to restart the computer;
// - File > "&Shut Down Computer" the same with "Are You Sure You Want To Shut Down The
//   Computer?", "Shut Down Computer" and powering off.
//   Neither saves nor closes the program first, and a refused request is not reported.
// - Tools > "F&ormat Disk" opens the shell's format dialog for drive A: when A: is a removable
//   drive (the floppy drive), whatever the current folder is; otherwise it shows
//   "Will Not Format Any Drive Except A:\" titled "Warning" and formats nothing.
void installSystemCommands(CommandMap& commands, FileManagerContext& window);

void mnuRestart_Click(FileManagerContext& window);
void mnuShutDown_Click(FileManagerContext& window);
void mnuFormatDisk_Click(FileManagerContext& window);

} // namespace tq
