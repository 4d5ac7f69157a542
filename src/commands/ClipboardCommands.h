#pragma once

namespace tq {

class CommandMap;
class FileManagerContext;

// Copy, Cut and Paste through the desktop clipboard, so files travel to and from the other
// file managers of the desktop:
// - Edit > "&Cut" (Ctrl+X) and "C&opy" (Ctrl+C), and the file menu's "Cu&t" and "&Copy": the
//   chosen rows' files (FileManagerContext::chosenRowTexts) go on the clipboard, to be moved
//   or copied where they are pasted; nothing happens for no chosen row or where the list
//   shows no folder (an archive, the Recycle Bin, the places);
// - Edit > "&Paste" (Ctrl+V) and the file menu's "P&aste": the clipboard's files are copied
//   (moved, when they were cut) into CurrentFolder, then the list is refreshed (see
//   pasteClipboardInto).
void installClipboardCommands(CommandMap& commands, FileManagerContext& window);

void mnuCut_Click(FileManagerContext& window);
void mnuCopy_Click(FileManagerContext& window);
void mnuPaste_Click(FileManagerContext& window);

} // namespace tq
