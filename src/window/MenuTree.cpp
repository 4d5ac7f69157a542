/*
 * Holds the main window's menus as one flat table that a reader turns into a tree. A row gives an
 * entry's name, its caption, the name of its parent and, where needed, flags; an empty parent
 * makes it a top-level menu. For example, mnuFolder names mnuNew, which names mnuFile, so it sits
 * at File, New, Folder. Parents stand above their children and siblings stand in display order, so
 * moving a row can change the menu. The context menus are top-level rows too, marked Hidden to
 * keep them off the menu bar.
 */
#include "window/MenuTree.h"

#include <QtGlobal>

namespace tq {

namespace {

// The captions are translated where the menus are made, in the context menuTreeContext names.
// clang-format off
const MenuEntry menuTree[] = {
    {"mnuFile", QT_TRANSLATE_NOOP("MenuTree", "&File"), "", MenuEntry::Submenu},
    {"mnuNew", QT_TRANSLATE_NOOP("MenuTree", "&New"), "mnuFile", MenuEntry::Submenu},
    {"mnuFolder", QT_TRANSLATE_NOOP("MenuTree", "&Folder"), "mnuNew"},
    {"mnuShortcut", QT_TRANSLATE_NOOP("MenuTree", "&Shortcut"), "mnuNew"},
    {"mnuMoveTo", QT_TRANSLATE_NOOP("MenuTree", "&Move To"), "mnuFile"},
    {"mnuCopyTo", QT_TRANSLATE_NOOP("MenuTree", "&Copy To"), "mnuFile"},
    {"mnuRename", QT_TRANSLATE_NOOP("MenuTree", "&Rename"), "mnuFile"},
    {"mnuDelete", QT_TRANSLATE_NOOP("MenuTree", "&Delete"), "mnuFile", MenuEntry::Submenu},
    {"mnuDeleteFile", QT_TRANSLATE_NOOP("MenuTree", "&File"), "mnuDelete"},
    {"mnuDeleteFolder", QT_TRANSLATE_NOOP("MenuTree", "F&older"), "mnuDelete"},
    {"mnuProperties", QT_TRANSLATE_NOOP("MenuTree", "&Properties"), "mnuFile"},
    {"mnuLine1", "-", "mnuFile", MenuEntry::Separator},
    {"mnuRun", QT_TRANSLATE_NOOP("MenuTree", "R&un"), "mnuFile"},
    {"mnuPrint", QT_TRANSLATE_NOOP("MenuTree", "Pri&nt"), "mnuFile", MenuEntry::Submenu},
    {"mnuPrintFileList", QT_TRANSLATE_NOOP("MenuTree", "File List"), "mnuPrint"},
    {"mnuPrintFolderList", QT_TRANSLATE_NOOP("MenuTree", "Folder List"), "mnuPrint"},
    {"mnuLine2", "-", "mnuFile", MenuEntry::Separator},
    {"mnuRestart", QT_TRANSLATE_NOOP("MenuTree", "R&estart Computer"), "mnuFile"},
    {"mnuShutDown", QT_TRANSLATE_NOOP("MenuTree", "&Shut Down Computer"), "mnuFile"},
    {"mnuLine3", "-", "mnuFile", MenuEntry::Separator},
    {"mnuExit", QT_TRANSLATE_NOOP("MenuTree", "E&xit"), "mnuFile"},

    {"mnuEdit", QT_TRANSLATE_NOOP("MenuTree", "&Edit"), "", MenuEntry::Submenu},
    {"mnuUndo", QT_TRANSLATE_NOOP("MenuTree", "&Undo"), "mnuEdit"},
    {"mnuRedo", QT_TRANSLATE_NOOP("MenuTree", "&Redo"), "mnuEdit"},
    {"mnuline4", "-", "mnuEdit", MenuEntry::Separator},
    {"mnuCut", QT_TRANSLATE_NOOP("MenuTree", "&Cut"), "mnuEdit"},
    {"mnuCopy", QT_TRANSLATE_NOOP("MenuTree", "C&opy"), "mnuEdit"},
    {"mnuPaste", QT_TRANSLATE_NOOP("MenuTree", "&Paste"), "mnuEdit"},

    {"mnuView", QT_TRANSLATE_NOOP("MenuTree", "&View"), "", MenuEntry::Submenu},
    {"mnuArrange", QT_TRANSLATE_NOOP("MenuTree", "&Arrange"), "mnuView", MenuEntry::Submenu},
    {"mnuArrangeName", QT_TRANSLATE_NOOP("MenuTree", "Name"), "mnuArrange", MenuEntry::Checked},
    {"mnuArrangeSize", QT_TRANSLATE_NOOP("MenuTree", "Size"), "mnuArrange", MenuEntry::Checkable},
    {"mnuArrangeType", QT_TRANSLATE_NOOP("MenuTree", "Type"), "mnuArrange", MenuEntry::Checkable},
    {"mnuArrangeLastModified", QT_TRANSLATE_NOOP("MenuTree", "Last Modified"), "mnuArrange", MenuEntry::Checkable},
    {"mnuLine38", "-", "mnuView", MenuEntry::Separator},
    {"mnuFilters", QT_TRANSLATE_NOOP("MenuTree", "&Filters"), "mnuView"},

    {"mnuGo", QT_TRANSLATE_NOOP("MenuTree", "&Go"), "", MenuEntry::Submenu},
    {"mnuRecentFilesTitle", QT_TRANSLATE_NOOP("MenuTree", "Recent Files"), "mnuGo", MenuEntry::Disabled},
    {"mnuRecentFiles", "-", "mnuGo", MenuEntry::Separator},
    {"mnuLine78", "-", "mnuGo", MenuEntry::Separator},

    {"mnuOptions", QT_TRANSLATE_NOOP("MenuTree", "&Options"), "", MenuEntry::Submenu},
    {"mnuSaveNow", QT_TRANSLATE_NOOP("MenuTree", "&Save Settings Now"), "mnuOptions", MenuEntry::Checkable},
    {"mnuSaveExit", QT_TRANSLATE_NOOP("MenuTree", "S&ave Settings On Exit"), "mnuOptions", MenuEntry::Checked},
    {"mnuLine6", "-", "mnuOptions", MenuEntry::Separator},
    {"mnuToolBar", QT_TRANSLATE_NOOP("MenuTree", "&Toolbar"), "mnuOptions", MenuEntry::Checked},
    {"mnuStatusBar", QT_TRANSLATE_NOOP("MenuTree", "&Status Bar"), "mnuOptions", MenuEntry::Checked},
    {"mnuLaunchBar", QT_TRANSLATE_NOOP("MenuTree", "&Launch Bar"), "mnuOptions", MenuEntry::Checked},
    {"mnuLine97", "-", "mnuOptions", MenuEntry::Separator},
    {"mnuWindowsOptions", QT_TRANSLATE_NOOP("MenuTree", "View Windows Options"), "mnuOptions"},
    {"mnuCheckBoxes", QT_TRANSLATE_NOOP("MenuTree", "Checkboxes"), "mnuOptions", MenuEntry::Submenu},
    {"mnuCHKOn", QT_TRANSLATE_NOOP("MenuTree", "On"), "mnuCheckBoxes", MenuEntry::Checkable},
    {"mnuCHKOff", QT_TRANSLATE_NOOP("MenuTree", "Off"), "mnuCheckBoxes", MenuEntry::Checkable},
    {"mnuGrid", QT_TRANSLATE_NOOP("MenuTree", "&Grid"), "mnuOptions", MenuEntry::Submenu},
    {"mnuGridOn", QT_TRANSLATE_NOOP("MenuTree", "On"), "mnuGrid", MenuEntry::Checkable},
    {"mnuGridOff", QT_TRANSLATE_NOOP("MenuTree", "Off"), "mnuGrid", MenuEntry::Checked},
    {"mnuLine6997", "-", "mnuOptions", MenuEntry::Separator},
    {"mnuAscending", QT_TRANSLATE_NOOP("MenuTree", "&Ascending"), "mnuOptions", MenuEntry::Checkable},
    {"mnuDescending", QT_TRANSLATE_NOOP("MenuTree", "&Descending"), "mnuOptions", MenuEntry::Checkable},

    {"mnuTools", QT_TRANSLATE_NOOP("MenuTree", "&Tools"), "", MenuEntry::Submenu},
    {"mnuFind", QT_TRANSLATE_NOOP("MenuTree", "&Find"), "mnuTools"},
    {"mnuRegisterOCX", QT_TRANSLATE_NOOP("MenuTree", "&Register OCX"), "mnuTools"},
    {"mnuUnregisterOCX", QT_TRANSLATE_NOOP("MenuTree", "&UnRegister OCX"), "mnuTools"},
    {"mnuLine7", "-", "mnuTools", MenuEntry::Separator},
    {"mnuExtractIcon", QT_TRANSLATE_NOOP("MenuTree", "&Extract Icon From File"), "mnuTools"},
    {"mnuLine8", "-", "mnuTools", MenuEntry::Separator},
    {"mnuFormatDisk", QT_TRANSLATE_NOOP("MenuTree", "F&ormat Disk"), "mnuTools"},
    {"mnuLine9", "-", "mnuTools", MenuEntry::Separator},
    {"mnuRecycleBin", QT_TRANSLATE_NOOP("MenuTree", "R&ecycle Bin"), "mnuTools", MenuEntry::Submenu},
    {"mnuEmptyRecycleBin", QT_TRANSLATE_NOOP("MenuTree", "&Empty Recycle Bin"), "mnuRecycleBin"},
    {"mnuRecycleBinProperties", QT_TRANSLATE_NOOP("MenuTree", "&Properties"), "mnuRecycleBin"},
    {"mnuLine10", "-", "mnuTools", MenuEntry::Separator},
    {"mnuImageViewer", QT_TRANSLATE_NOOP("MenuTree", "&Image Viewer"), "mnuTools"},
    {"mnuLine61", "-", "mnuTools", MenuEntry::Separator},
    {"mnuOpenDOSWindow", QT_TRANSLATE_NOOP("MenuTree", "Open MS Dos Window"), "mnuTools"},

    {"mnuWindow", QT_TRANSLATE_NOOP("MenuTree", "&Window"), "", MenuEntry::Submenu},
    {"mnuNewWindow", QT_TRANSLATE_NOOP("MenuTree", "&New Window"), "mnuWindow"},
    {"mnuLine11", "-", "mnuWindow", MenuEntry::Separator},
    {"mnuRefresh1", QT_TRANSLATE_NOOP("MenuTree", "&Refresh"), "mnuWindow"},

    {"mnuHelp", QT_TRANSLATE_NOOP("MenuTree", "&Help"), "", MenuEntry::Submenu},
    {"mnuAbout", QT_TRANSLATE_NOOP("MenuTree", "&About"), "mnuHelp"},

    {"mnuRightClick", QT_TRANSLATE_NOOP("MenuTree", "Properties"), "", MenuEntry::Submenu | MenuEntry::Hidden},
    {"mnuOpenFile", QT_TRANSLATE_NOOP("MenuTree", "&Open"), "mnuRightClick"},
    {"mnuFileProperties", QT_TRANSLATE_NOOP("MenuTree", "File Properties"), "mnuRightClick"},
    {"mnuRenameFile", QT_TRANSLATE_NOOP("MenuTree", "&Rename File"), "mnuRightClick"},
    {"mnuFileDelete", QT_TRANSLATE_NOOP("MenuTree", "&Delete File"), "mnuRightClick"},
    {"mnuMoveFileTo", QT_TRANSLATE_NOOP("MenuTree", "&Move File To..."), "mnuRightClick"},
    {"mnuLine69", "-", "mnuRightClick", MenuEntry::Separator},
    {"mnuZip", QT_TRANSLATE_NOOP("MenuTree", "Zip"), "mnuRightClick"},
    {"mnuUnzip", QT_TRANSLATE_NOOP("MenuTree", "UnZip"), "mnuRightClick", MenuEntry::Disabled},
    {"mnuLine12", "-", "mnuRightClick", MenuEntry::Separator},
    {"mnuPrintFList", QT_TRANSLATE_NOOP("MenuTree", "&Print File List"), "mnuRightClick"},
    {"mnuLine73", "-", "mnuRightClick", MenuEntry::Separator},
    {"mnuInvertAll", QT_TRANSLATE_NOOP("MenuTree", "&Invert All"), "mnuRightClick"},
    {"mnuSelectAll", QT_TRANSLATE_NOOP("MenuTree", "&Select All"), "mnuRightClick"},
    {"mnuChkBoxes", QT_TRANSLATE_NOOP("MenuTree", "CheckBoxes"), "mnuRightClick", MenuEntry::Submenu},
    {"mnuTurnOn", QT_TRANSLATE_NOOP("MenuTree", "On"), "mnuChkBoxes", MenuEntry::Checkable},
    {"mnuTurnOff", QT_TRANSLATE_NOOP("MenuTree", "Off"), "mnuChkBoxes", MenuEntry::Checkable},
    {"mnuRGrid", QT_TRANSLATE_NOOP("MenuTree", "&Grid"), "mnuRightClick", MenuEntry::Submenu},
    {"mnuRGridOn", QT_TRANSLATE_NOOP("MenuTree", "On"), "mnuRGrid", MenuEntry::Checkable},
    {"mnuRGridOff", QT_TRANSLATE_NOOP("MenuTree", "Off"), "mnuRGrid", MenuEntry::Checked},
    {"mnuline49", "-", "mnuRightClick", MenuEntry::Separator},
    {"mnuRefresh", QT_TRANSLATE_NOOP("MenuTree", "Refresh"), "mnuRightClick"},
    {"mnuCreateShortcut", QT_TRANSLATE_NOOP("MenuTree", "Create Shortcut"), "mnuRightClick"},
    {"mnuLine13", "-", "mnuRightClick", MenuEntry::Separator},
    {"mnuRAscending", QT_TRANSLATE_NOOP("MenuTree", "Ascending"), "mnuRightClick", MenuEntry::Checkable},
    {"mnuRDescending", QT_TRANSLATE_NOOP("MenuTree", "Descending"), "mnuRightClick", MenuEntry::Checkable},
    {"mnuLine14", "-", "mnuRightClick", MenuEntry::Separator},
    {"mnuRCut", QT_TRANSLATE_NOOP("MenuTree", "Cu&t"), "mnuRightClick"},
    {"mnuRCopy", QT_TRANSLATE_NOOP("MenuTree", "&Copy"), "mnuRightClick"},
    {"mnuRPaste", QT_TRANSLATE_NOOP("MenuTree", "P&aste"), "mnuRightClick"},

    {"mnuRightClickFolder", QT_TRANSLATE_NOOP("MenuTree", "Properties"), "", MenuEntry::Submenu | MenuEntry::Hidden},
    {"mnuCreateDir", QT_TRANSLATE_NOOP("MenuTree", "Create Directory"), "mnuRightClickFolder"},
    {"mnuRRenameFolder", QT_TRANSLATE_NOOP("MenuTree", "Rename"), "mnuRightClickFolder"},
    {"mnuRDeleteFolder", QT_TRANSLATE_NOOP("MenuTree", "Delete"), "mnuRightClickFolder"},
    {"mnuRFProperties", QT_TRANSLATE_NOOP("MenuTree", "Properties"), "mnuRightClickFolder"},
    {"mnuline47", "-", "mnuRightClickFolder", MenuEntry::Separator},
    {"mnuREmptyBin", QT_TRANSLATE_NOOP("MenuTree", "Empty Recycle Bin"), "mnuRightClickFolder", MenuEntry::Disabled},
    {"mnuLine87", "-", "mnuRightClickFolder", MenuEntry::Separator},
    {"mnuRRefresh", QT_TRANSLATE_NOOP("MenuTree", "Refresh"), "mnuRightClickFolder"},
    {"mnuLine48", "-", "mnuRightClickFolder", MenuEntry::Separator},
    {"mnuRZip", QT_TRANSLATE_NOOP("MenuTree", "Zip"), "mnuRightClickFolder"},
    {"mnuLine58", "-", "mnuRightClickFolder", MenuEntry::Separator},
    {"mnuRFPaste", QT_TRANSLATE_NOOP("MenuTree", "&Paste"), "mnuRightClickFolder"},

    {"mnuRB", QT_TRANSLATE_NOOP("MenuTree", "Recycle Bin"), "", MenuEntry::Submenu | MenuEntry::Hidden},
    {"mnuRBOpen", QT_TRANSLATE_NOOP("MenuTree", "Open"), "mnuRB"},
    {"mnuPermDel", QT_TRANSLATE_NOOP("MenuTree", "Permanetly Delete"), "mnuRB"},
    {"mnuRBRestore", QT_TRANSLATE_NOOP("MenuTree", "Restore"), "mnuRB"},
};
// clang-format on

} // namespace

// Captions come back untranslated: QT_TRANSLATE_NOOP only marks them for extraction, so the caller
// has to look them up in menuTreeContext, and the context written in the rows must stay equal to
// it. Rows with the same caption share one translation, as "&File" does for mnuFile and
// mnuDeleteFile, and "On" for each of the checkbox and grid submenus. Some choices exist twice, in
// the menu bar and in a context menu, under different names (mnuGridOff and mnuRGridOff, both
// checked at the start), so a change to one row's starting state usually concerns its twin.
std::span<const MenuEntry> mainMenuTree() {
    // The span takes its length from the array, so a new row needs no count changed. It views
    // static storage and owns nothing, so callers may keep it for as long as the program runs.
    return menuTree;
}

} // namespace tq
