/*
 * Builds the menu bar from a static table and afterwards finds its actions and menus by name. The
 * constructor walks the table once, top to bottom, making a menu, separator or plain action for
 * each row under the parent named there, then applies the row's flags. Each result is stored under
 * its lowercased name, which both lookups use, so case does not matter to callers. Checkable
 * actions undo Qt's own flip, so handlers connected later decide the mark.
 */
#include "app/CommandMap.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace tq {

namespace {

// Bits that rows combine: Submenu | Hidden makes a menu whose title stays off the bar. Submenu and
// Separator exclude each other, since the constructor tests Submenu first.
enum Flag : unsigned {
    Plain = 0,
    Submenu = 1,
    Separator = 2,
    Checkable = 4,
    // Includes the Checkable bit, so its value is 12. A test for Checked must compare the whole
    // mask: a row with only Checkable gives 4 & 12 = 4, which is not zero.
    Checked = 8 | Checkable,
    Disabled = 16,
    Hidden = 32,
};

// One row of the table. The name is the key for lookups and for children's parent fields, so two
// rows must differ in more than case, or the later one replaces the earlier in the maps.
struct MenuEntry {
    const char* name;
    const char* caption;
    const char* parent; // "" for a menu of the menu bar
    // The default lets plain rows leave the field out.
    unsigned flags = Plain;
};

// clang-format off
const MenuEntry menuTree[] = {
    {"mnuFile", "&File", "", Submenu},
    {"mnuNew", "&New", "mnuFile", Submenu},
    {"mnuFolder", "&Folder", "mnuNew"},
    {"mnuShortcut", "&Shortcut", "mnuNew"},
    {"mnuMoveTo", "&Move To", "mnuFile"},
    {"mnuCopyTo", "&Copy To", "mnuFile"},
    {"mnuRename", "&Rename", "mnuFile"},
    {"mnuDelete", "&Delete", "mnuFile", Submenu},
    {"mnuDeleteFile", "&File", "mnuDelete"},
    {"mnuDeleteFolder", "F&older", "mnuDelete"},
    {"mnuProperties", "&Properties", "mnuFile"},
    {"mnuLine1", "-", "mnuFile", Separator},
    {"mnuRun", "R&un", "mnuFile"},
    {"mnuPrint", "Pri&nt", "mnuFile", Submenu},
    {"mnuPrintFileList", "File List", "mnuPrint"},
    {"mnuPrintFolderList", "Folder List", "mnuPrint"},
    {"mnuLine2", "-", "mnuFile", Separator},
    {"mnuRestart", "R&estart Computer", "mnuFile"},
    {"mnuShutDown", "&Shut Down Computer", "mnuFile"},
    {"mnuLine3", "-", "mnuFile", Separator},
    {"mnuExit", "E&xit", "mnuFile"},

    {"mnuEdit", "&Edit", "", Submenu},
    {"mnuUndo", "&Undo", "mnuEdit"},
    {"mnuRedo", "&Redo", "mnuEdit"},
    {"mnuline4", "-", "mnuEdit", Separator},
    {"mnuCut", "&Cut", "mnuEdit"},
    {"mnuCopy", "C&opy", "mnuEdit"},
    {"mnuPaste", "&Paste", "mnuEdit"},

    {"mnuView", "&View", "", Submenu},
    {"mnuArrange", "&Arrange", "mnuView", Submenu},
    {"mnuArrangeName", "Name", "mnuArrange", Checked},
    {"mnuArrangeSize", "Size", "mnuArrange", Checkable},
    {"mnuArrangeType", "Type", "mnuArrange", Checkable},
    {"mnuArrangeLastModified", "Last Modified", "mnuArrange", Checkable},
    {"mnuLine38", "-", "mnuView", Separator},
    {"mnuFilters", "&Filters", "mnuView"},

    {"mnuGo", "&Go", "", Submenu},
    {"mnuRecentFilesTitle", "Recent Files", "mnuGo", Disabled},
    {"mnuRecentFiles", "-", "mnuGo", Separator},
    {"mnuLine78", "-", "mnuGo", Separator},

    {"mnuOptions", "&Options", "", Submenu},
    {"mnuSaveNow", "&Save Settings Now", "mnuOptions", Checkable},
    {"mnuSaveExit", "S&ave Settings On Exit", "mnuOptions", Checked},
    {"mnuLine6", "-", "mnuOptions", Separator},
    {"mnuToolBar", "&Toolbar", "mnuOptions", Checked},
    {"mnuStatusBar", "&Status Bar", "mnuOptions", Checked},
    {"mnuLaunchBar", "&Launch Bar", "mnuOptions", Checked},
    {"mnuLine97", "-", "mnuOptions", Separator},
    {"mnuWindowsOptions", "View Windows Options", "mnuOptions"},
    {"mnuCheckBoxes", "Checkboxes", "mnuOptions", Submenu},
    {"mnuCHKOn", "On", "mnuCheckBoxes", Checkable},
    {"mnuCHKOff", "Off", "mnuCheckBoxes", Checkable},
    {"mnuGrid", "&Grid", "mnuOptions", Submenu},
    {"mnuGridOn", "On", "mnuGrid", Checkable},
    {"mnuGridOff", "Off", "mnuGrid", Checked},
    {"mnuLine6997", "-", "mnuOptions", Separator},
    {"mnuAscending", "&Ascending", "mnuOptions", Checkable},
    {"mnuDescending", "&Descending", "mnuOptions", Checkable},

    {"mnuTools", "&Tools", "", Submenu},
    {"mnuFind", "&Find", "mnuTools"},
    {"mnuRegisterOCX", "&Register OCX", "mnuTools"},
    {"mnuUnregisterOCX", "&UnRegister OCX", "mnuTools"},
    {"mnuLine7", "-", "mnuTools", Separator},
    {"mnuExtractIcon", "&Extract Icon From File", "mnuTools"},
    {"mnuLine8", "-", "mnuTools", Separator},
    {"mnuFormatDisk", "F&ormat Disk", "mnuTools"},
    {"mnuLine9", "-", "mnuTools", Separator},
    {"mnuRecycleBin", "R&ecycle Bin", "mnuTools", Submenu},
    {"mnuEmptyRecycleBin", "&Empty Recycle Bin", "mnuRecycleBin"},
    {"mnuRecycleBinProperties", "&Properties", "mnuRecycleBin"},
    {"mnuLine10", "-", "mnuTools", Separator},
    {"mnuImageViewer", "&Image Viewer", "mnuTools"},
    {"mnuLine61", "-", "mnuTools", Separator},
    {"mnuOpenDOSWindow", "Open MS Dos Window", "mnuTools"},

    {"mnuWindow", "&Window", "", Submenu},
    {"mnuNewWindow", "&New Window", "mnuWindow"},
    {"mnuLine11", "-", "mnuWindow", Separator},
    {"mnuRefresh1", "&Refresh", "mnuWindow"},

    {"mnuHelp", "&Help", "", Submenu},
    {"mnuAbout", "&About", "mnuHelp"},

    {"mnuRightClick", "Properties", "", Submenu | Hidden},
    {"mnuOpenFile", "&Open", "mnuRightClick"},
    {"mnuFileProperties", "File Properties", "mnuRightClick"},
    {"mnuRenameFile", "&Rename File", "mnuRightClick"},
    {"mnuFileDelete", "&Delete File", "mnuRightClick"},
    {"mnuMoveFileTo", "&Move File To...", "mnuRightClick"},
    {"mnuLine69", "-", "mnuRightClick", Separator},
    {"mnuZip", "Zip", "mnuRightClick"},
    {"mnuUnzip", "UnZip", "mnuRightClick", Disabled},
    {"mnuLine12", "-", "mnuRightClick", Separator},
    {"mnuPrintFList", "&Print File List", "mnuRightClick"},
    {"mnuLine73", "-", "mnuRightClick", Separator},
    {"mnuInvertAll", "&Invert All", "mnuRightClick"},
    {"mnuSelectAll", "&Select All", "mnuRightClick"},
    {"mnuChkBoxes", "CheckBoxes", "mnuRightClick", Submenu},
    {"mnuTurnOn", "On", "mnuChkBoxes", Checkable},
    {"mnuTurnOff", "Off", "mnuChkBoxes", Checkable},
    {"mnuRGrid", "&Grid", "mnuRightClick", Submenu},
    {"mnuRGridOn", "On", "mnuRGrid", Checkable},
    {"mnuRGridOff", "Off", "mnuRGrid", Checked},
    {"mnuline49", "-", "mnuRightClick", Separator},
    {"mnuRefresh", "Refresh", "mnuRightClick"},
    {"mnuCreateShortcut", "Create Shortcut", "mnuRightClick"},
    {"mnuLine13", "-", "mnuRightClick", Separator},
    {"mnuRAscending", "Ascending", "mnuRightClick", Checkable},
    {"mnuRDescending", "Descending", "mnuRightClick", Checkable},

    {"mnuRightClickFolder", "Properties", "", Submenu | Hidden},
    {"mnuCreateDir", "Create Directory", "mnuRightClickFolder"},
    {"mnuRRenameFolder", "Rename", "mnuRightClickFolder"},
    {"mnuRDeleteFolder", "Delete", "mnuRightClickFolder"},
    {"mnuRFProperties", "Properties", "mnuRightClickFolder"},
    {"mnuline47", "-", "mnuRightClickFolder", Separator},
    {"mnuREmptyBin", "Empty Recycle Bin", "mnuRightClickFolder", Disabled},
    {"mnuLine87", "-", "mnuRightClickFolder", Separator},
    {"mnuRRefresh", "Refresh", "mnuRightClickFolder"},
    {"mnuLine48", "-", "mnuRightClickFolder", Separator},
    {"mnuRZip", "Zip", "mnuRightClickFolder"},
    {"mnuLine58", "-", "mnuRightClickFolder", Separator},

    {"mnuRB", "Recycle Bin", "", Submenu | Hidden},
    {"mnuRBOpen", "Open", "mnuRB"},
    {"mnuPermDel", "Permanetly Delete", "mnuRB"},
};
// clang-format on

// Qt flips a checkable action's mark before `triggered` is sent; turning it straight back, in
// the first slot connected, leaves the mark to the handlers connected after it.
void keepMarkForHandlers(QAction* action) {
    // setChecked does not send triggered, so this cannot call itself. For an unmarked action a
    // click sets the mark and sends true here, and the slot clears it again; a handler that wants
    // the mark must set it.
    QObject::connect(action, &QAction::triggered, action,
                     [action](bool flipped) { action->setChecked(!flipped); });
}

} // namespace

CommandMap::CommandMap(QMenuBar& menuBar) {
    for (const MenuEntry& item : menuTree) {
        const QString name = QString::fromLatin1(item.name);
        const QString caption = QString::fromLatin1(item.caption);
        const QString parentName = QString::fromLatin1(item.parent);
        // A parent must stand above its children in the table, as only menus already made are
        // found. Rows that are not submenus need a parent, because they are added to it directly.
        QMenu* parent = parentName.isEmpty() ? nullptr : m_menus.value(parentName.toLower());
        QAction* action = nullptr;
        if (item.flags & Submenu) {
            // addMenu does not take ownership of the menu, so the widget parent given here is what
            // deletes it along with the bar.
            auto* menu = new QMenu(caption, parent ? static_cast<QWidget*>(parent) : &menuBar);
            menu->setObjectName(name);
            // The menu's own action stands for it in its parent, so disabling or hiding that
            // action affects the menu's entry, and a submenu is found in both maps.
            action = menu->menuAction();
            if (parent)
                parent->addMenu(menu);
            else
                menuBar.addMenu(menu);
            m_menus.insert(name.toLower(), menu);
        } else if (item.flags & Separator) {
            // No text: styles draw a separator with text as a captioned section heading.
            action = parent->addSeparator();
        } else {
            action = parent->addAction(caption);
        }
        action->setObjectName(name);
        if (item.flags & Checkable) {
            action->setCheckable(true);
            action->setChecked((item.flags & Checked) == Checked);
            // Connected before the action can be looked up through the map, since direct slots run
            // in the order of connection; a handler connected earlier would see the flipped mark.
            keepMarkForHandlers(action);
        }
        if (item.flags & Disabled)
            action->setEnabled(false);
        // Takes the title off the menu bar; the menu itself stays in m_menus, where it can be
        // fetched and popped up.
        if (item.flags & Hidden)
            action->setVisible(false);
        m_actions.insert(name.toLower(), action);
        // Keeps the table's spelling and order, unlike the lowercased map keys.
        m_names << name;
    }
    // Only mnuRefresh1 gets F5. The table has two more refresh rows, mnuRefresh and mnuRRefresh,
    // and Qt treats a key shared by active actions as ambiguous and triggers none of them.
    if (QAction* refresh = action(QStringLiteral("mnuRefresh1")))
        refresh->setShortcut(QKeySequence(Qt::Key_F5));
}

QAction* CommandMap::action(const QString& name) const {
    // An unknown name gives null, so callers must check.
    return m_actions.value(name.toLower());
}

QMenu* CommandMap::menu(const QString& name) const {
    // Only submenu rows are here: mnuNew gives its menu, while mnuFolder, a plain action, gives
    // null.
    return m_menus.value(name.toLower());
}

} // namespace tq
