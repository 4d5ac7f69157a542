#pragma once

#include <QString>

namespace tq {

class FileManagerContext;

// The clicks of the main window's two button bars, by the clicked button's key compared
// without regard to case.
//
// Toolbar (tbToolBar): "Cut", "Copy", "Paste", "Delete", "Find", "Properties" and "Recycle" run
// Edit > "&Cut", "C&opy", "&Paste", File > Delete > "&File", Tools > "&Find",
// "File Properties" and "&Empty Recycle Bin" as the menus do; "Sort Ascending" and
// "Sort Descending" set the list's sort order and move the "&Options" menu's marks, leaving the
// list menu's marks and the sort column as they are; "Move File", "back", "forward" and any
// other key do nothing.
//
// Launch bar (Toolbar1): "extracticon" and "imageviewer" run Tools > "&Extract Icon From File"
// and "&Image Viewer"; the four program keys hand their fixed paths (launchProgramPath) to the
// shell's open call. Where it starts nothing (the desktop has no program to stand for it), a box
// says which kind is missing: "Unable To Start Notepad: No Text Editor Is Installed".
//
// A failure inside an action ends it silently; messages the commands show themselves still
// appear.
void tbToolBar_ButtonClick(FileManagerContext& window, const QString& key);
void Toolbar1_ButtonClick(FileManagerContext& window, const QString& key);

// The program a launch bar key starts ("C:\Windows\Notepad.exe" for "Notepad"); empty for a
// key that starts none.
QString launchProgramPath(const QString& key);

} // namespace tq
