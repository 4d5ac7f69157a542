/*
 * Pins down the window's menus, toolbar and launch bar as they stand after start-up, and what
 * choosing some of their items does. One test walks the live actions in a fixed order and compares
 * them row by row with a table, so the order of the rows is part of the check. The others press
 * the bar buttons and read the reported keys, or trigger inert commands and compare the window
 * before and after. Each test builds its own window on a fresh fake platform and does not show it.
 */
#include "app/frmFileManager.h"
#include "jobs/InlineExecutor.h"
#include "support/FakePlatform.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace tq {
namespace {

// One row of the table below. Rows are matched to the live items by index, so a new menu item or
// button needs its row at the place where the walk meets it, and the positions of the later rows
// under the same parent move up by one.
struct Item {
    const char* name;    // menu item name, or the button's key for a bar button
    // Also tells the two kinds of row apart: an empty caption marks a bar button, and "-" marks a
    // menu separator. A menu item without a caption would therefore be checked as a button.
    const char* caption; // "" for bar buttons
    const char* parent;  // "" for the menu bar's menus
    int position;        // 1-based among the parent's items
    // The three states are those of the action itself, not of the menus around it. mnuOpenFile is
    // expected enabled and visible although its parent mnuRightClick is neither.
    bool checked;
    bool enabled;
    bool visible;
    // Empty has a meaning for both kinds: a menu item must then have no shortcut, and a bar button
    // must be a separator.
    const char* key;     // shortcut of a menu item, key of a button
    const char* toolTip; // bar buttons only
};

// The window after start-up, item by item: every menu, item and separator in order, then both
// bars' buttons (separators have no key and no tool tip). The context menus' top items are
// hidden, which Qt also reports as disabled; the menus themselves pop up all the same.
// clang-format off
const Item expected[] = {
    {"mnuFile", "&File", "", 1, false, true, true, "", ""},
    {"mnuNew", "&New", "mnuFile", 1, false, true, true, "", ""},
    {"mnuFolder", "&Folder", "mnuNew", 1, false, true, true, "", ""},
    {"mnuShortcut", "&Shortcut", "mnuNew", 2, false, true, true, "", ""},
    {"mnuMoveTo", "&Move To", "mnuFile", 2, false, true, true, "", ""},
    {"mnuCopyTo", "&Copy To", "mnuFile", 3, false, true, true, "", ""},
    {"mnuRename", "&Rename", "mnuFile", 4, false, true, true, "", ""},
    {"mnuDelete", "&Delete", "mnuFile", 5, false, true, true, "", ""},
    {"mnuDeleteFile", "&File", "mnuDelete", 1, false, true, true, "", ""},
    {"mnuDeleteFolder", "F&older", "mnuDelete", 2, false, true, true, "", ""},
    {"mnuProperties", "&Properties", "mnuFile", 6, false, true, true, "", ""},
    {"mnuLine1", "-", "mnuFile", 7, false, true, true, "", ""},
    {"mnuRun", "R&un", "mnuFile", 8, false, true, true, "", ""},
    {"mnuPrint", "Pri&nt", "mnuFile", 9, false, true, true, "", ""},
    {"mnuPrintFileList", "File List", "mnuPrint", 1, false, true, true, "", ""},
    {"mnuPrintFolderList", "Folder List", "mnuPrint", 2, false, true, true, "", ""},
    {"mnuLine2", "-", "mnuFile", 10, false, true, true, "", ""},
    {"mnuRestart", "R&estart Computer", "mnuFile", 11, false, true, true, "", ""},
    {"mnuShutDown", "&Shut Down Computer", "mnuFile", 12, false, true, true, "", ""},
    {"mnuLine3", "-", "mnuFile", 13, false, true, true, "", ""},
    {"mnuExit", "E&xit", "mnuFile", 14, false, true, true, "Ctrl+Q", ""},
    {"mnuEdit", "&Edit", "", 2, false, true, true, "", ""},
    {"mnuUndo", "&Undo", "mnuEdit", 1, false, false, true, "Ctrl+Z", ""},
    {"mnuRedo", "&Redo", "mnuEdit", 2, false, false, true, "Ctrl+Shift+Z", ""},
    {"mnuline4", "-", "mnuEdit", 3, false, true, true, "", ""},
    {"mnuCut", "&Cut", "mnuEdit", 4, false, true, true, "Ctrl+X", ""},
    {"mnuCopy", "C&opy", "mnuEdit", 5, false, true, true, "Ctrl+C", ""},
    {"mnuPaste", "&Paste", "mnuEdit", 6, false, true, true, "Ctrl+V", ""},
    {"mnuView", "&View", "", 3, false, true, true, "", ""},
    {"mnuArrange", "&Arrange", "mnuView", 1, false, true, true, "", ""},
    {"mnuArrangeName", "Name", "mnuArrange", 1, true, true, true, "", ""},
    {"mnuArrangeSize", "Size", "mnuArrange", 2, false, true, true, "", ""},
    {"mnuArrangeType", "Type", "mnuArrange", 3, false, true, true, "", ""},
    {"mnuArrangeLastModified", "Last Modified", "mnuArrange", 4, false, true, true, "", ""},
    {"mnuLine38", "-", "mnuView", 2, false, true, true, "", ""},
    {"mnuFilters", "&Filters", "mnuView", 3, false, true, true, "", ""},
    {"mnuGo", "&Go", "", 4, false, true, true, "", ""},
    {"mnuRecentFilesTitle", "Recent Files", "mnuGo", 1, false, false, true, "", ""},
    {"mnuRecentFiles", "-", "mnuGo", 2, false, true, true, "", ""},
    {"mnuLine78", "-", "mnuGo", 3, false, true, true, "", ""},
    {"mnuOptions", "&Options", "", 5, false, true, true, "", ""},
    {"mnuSaveNow", "&Save Settings Now", "mnuOptions", 1, false, true, true, "", ""},
    {"mnuSaveExit", "S&ave Settings On Exit", "mnuOptions", 2, true, true, true, "", ""},
    {"mnuLine6", "-", "mnuOptions", 3, false, true, true, "", ""},
    {"mnuToolBar", "&Toolbar", "mnuOptions", 4, true, true, true, "", ""},
    {"mnuStatusBar", "&Status Bar", "mnuOptions", 5, true, true, true, "", ""},
    {"mnuLaunchBar", "&Launch Bar", "mnuOptions", 6, true, true, true, "", ""},
    {"mnuLine97", "-", "mnuOptions", 7, false, true, true, "", ""},
    {"mnuWindowsOptions", "View Windows Options", "mnuOptions", 8, false, true, true, "", ""},
    {"mnuCheckBoxes", "Checkboxes", "mnuOptions", 9, false, true, true, "", ""},
    {"mnuCHKOn", "On", "mnuCheckBoxes", 1, true, true, true, "", ""},
    {"mnuCHKOff", "Off", "mnuCheckBoxes", 2, false, true, true, "", ""},
    {"mnuGrid", "&Grid", "mnuOptions", 10, false, true, true, "", ""},
    {"mnuGridOn", "On", "mnuGrid", 1, false, true, true, "", ""},
    {"mnuGridOff", "Off", "mnuGrid", 2, true, true, true, "", ""},
    {"mnuLine6997", "-", "mnuOptions", 11, false, true, true, "", ""},
    {"mnuAscending", "&Ascending", "mnuOptions", 12, true, true, true, "", ""},
    {"mnuDescending", "&Descending", "mnuOptions", 13, false, true, true, "", ""},
    {"mnuTools", "&Tools", "", 6, false, true, true, "", ""},
    {"mnuFind", "&Find", "mnuTools", 1, false, true, true, "Ctrl+F", ""},
    {"mnuRegisterOCX", "&Register OCX", "mnuTools", 2, false, true, true, "", ""},
    {"mnuUnregisterOCX", "&UnRegister OCX", "mnuTools", 3, false, true, true, "", ""},
    {"mnuLine7", "-", "mnuTools", 4, false, true, true, "", ""},
    {"mnuExtractIcon", "&Extract Icon From File", "mnuTools", 5, false, true, true, "", ""},
    {"mnuLine8", "-", "mnuTools", 6, false, true, true, "", ""},
    {"mnuFormatDisk", "F&ormat Disk", "mnuTools", 7, false, true, true, "", ""},
    {"mnuLine9", "-", "mnuTools", 8, false, true, true, "", ""},
    {"mnuRecycleBin", "R&ecycle Bin", "mnuTools", 9, false, true, true, "", ""},
    {"mnuEmptyRecycleBin", "&Empty Recycle Bin", "mnuRecycleBin", 1, false, true, true, "", ""},
    {"mnuRecycleBinProperties", "&Properties", "mnuRecycleBin", 2, false, true, true, "", ""},
    {"mnuLine10", "-", "mnuTools", 10, false, true, true, "", ""},
    {"mnuImageViewer", "&Image Viewer", "mnuTools", 11, false, true, true, "", ""},
    {"mnuLine61", "-", "mnuTools", 12, false, true, true, "", ""},
    {"mnuOpenDOSWindow", "Open MS Dos Window", "mnuTools", 13, false, true, true, "", ""},
    {"mnuWindow", "&Window", "", 7, false, true, true, "", ""},
    {"mnuNewWindow", "&New Window", "mnuWindow", 1, false, true, true, "", ""},
    {"mnuLine11", "-", "mnuWindow", 2, false, true, true, "", ""},
    {"mnuRefresh1", "&Refresh", "mnuWindow", 3, false, true, true, "F5", ""},
    {"mnuHelp", "&Help", "", 8, false, true, true, "", ""},
    {"mnuAbout", "&About", "mnuHelp", 1, false, true, true, "", ""},
    {"mnuRightClick", "Properties", "", 9, false, false, false, "", ""},
    {"mnuOpenFile", "&Open", "mnuRightClick", 1, false, true, true, "", ""},
    {"mnuFileProperties", "File Properties", "mnuRightClick", 2, false, true, true, "", ""},
    {"mnuRenameFile", "&Rename File", "mnuRightClick", 3, false, true, true, "", ""},
    {"mnuFileDelete", "&Delete File", "mnuRightClick", 4, false, true, true, "", ""},
    {"mnuMoveFileTo", "&Move File To...", "mnuRightClick", 5, false, true, true, "", ""},
    {"mnuLine69", "-", "mnuRightClick", 6, false, true, true, "", ""},
    {"mnuZip", "Zip", "mnuRightClick", 7, false, true, true, "", ""},
    {"mnuUnzip", "UnZip", "mnuRightClick", 8, false, false, true, "", ""},
    {"mnuLine12", "-", "mnuRightClick", 9, false, true, true, "", ""},
    {"mnuPrintFList", "&Print File List", "mnuRightClick", 10, false, true, true, "", ""},
    {"mnuLine73", "-", "mnuRightClick", 11, false, true, true, "", ""},
    {"mnuInvertAll", "&Invert All", "mnuRightClick", 12, false, true, true, "", ""},
    {"mnuSelectAll", "&Select All", "mnuRightClick", 13, false, true, true, "", ""},
    {"mnuChkBoxes", "CheckBoxes", "mnuRightClick", 14, false, true, true, "", ""},
    {"mnuTurnOn", "On", "mnuChkBoxes", 1, true, true, true, "", ""},
    {"mnuTurnOff", "Off", "mnuChkBoxes", 2, false, true, true, "", ""},
    {"mnuRGrid", "&Grid", "mnuRightClick", 15, false, true, true, "", ""},
    {"mnuRGridOn", "On", "mnuRGrid", 1, false, true, true, "", ""},
    {"mnuRGridOff", "Off", "mnuRGrid", 2, true, true, true, "", ""},
    {"mnuline49", "-", "mnuRightClick", 16, false, true, true, "", ""},
    {"mnuRefresh", "Refresh", "mnuRightClick", 17, false, true, true, "", ""},
    {"mnuCreateShortcut", "Create Shortcut", "mnuRightClick", 18, false, true, true, "", ""},
    {"mnuLine13", "-", "mnuRightClick", 19, false, true, true, "", ""},
    {"mnuRAscending", "Ascending", "mnuRightClick", 20, true, true, true, "", ""},
    {"mnuRDescending", "Descending", "mnuRightClick", 21, false, true, true, "", ""},
    {"mnuLine14", "-", "mnuRightClick", 22, false, true, true, "", ""},
    {"mnuRCut", "Cu&t", "mnuRightClick", 23, false, true, true, "", ""},
    {"mnuRCopy", "&Copy", "mnuRightClick", 24, false, true, true, "", ""},
    {"mnuRPaste", "P&aste", "mnuRightClick", 25, false, true, true, "", ""},
    {"mnuRightClickFolder", "Properties", "", 10, false, false, false, "", ""},
    {"mnuCreateDir", "Create Directory", "mnuRightClickFolder", 1, false, true, true, "", ""},
    {"mnuRRenameFolder", "Rename", "mnuRightClickFolder", 2, false, true, true, "", ""},
    {"mnuRDeleteFolder", "Delete", "mnuRightClickFolder", 3, false, true, true, "", ""},
    {"mnuRFProperties", "Properties", "mnuRightClickFolder", 4, false, true, true, "", ""},
    {"mnuline47", "-", "mnuRightClickFolder", 5, false, true, true, "", ""},
    {"mnuREmptyBin", "Empty Recycle Bin", "mnuRightClickFolder", 6, false, false, true, "", ""},
    {"mnuLine87", "-", "mnuRightClickFolder", 7, false, true, true, "", ""},
    {"mnuRRefresh", "Refresh", "mnuRightClickFolder", 8, false, true, true, "", ""},
    {"mnuLine48", "-", "mnuRightClickFolder", 9, false, true, true, "", ""},
    {"mnuRZip", "Zip", "mnuRightClickFolder", 10, false, true, true, "", ""},
    {"mnuLine58", "-", "mnuRightClickFolder", 11, false, true, true, "", ""},
    {"mnuRFPaste", "&Paste", "mnuRightClickFolder", 12, false, true, true, "", ""},
    {"mnuRB", "Recycle Bin", "", 11, false, false, false, "", ""},
    {"mnuRBOpen", "Open", "mnuRB", 1, false, true, true, "", ""},
    {"mnuPermDel", "Permanetly Delete", "mnuRB", 2, false, true, true, "", ""},
    {"mnuRBRestore", "Restore", "mnuRB", 3, false, true, true, "", ""},

    {"", "", "tbToolBar", 1, false, true, true, "", ""},
    {"Cut", "", "tbToolBar", 2, false, true, true, "Cut", "Cut"},
    {"Copy", "", "tbToolBar", 3, false, true, true, "Copy", "Copy"},
    {"Paste", "", "tbToolBar", 4, false, true, true, "Paste", "Paste"},
    {"Move File", "", "tbToolBar", 5, false, true, true, "Move File", "Move File"},
    {"Delete", "", "tbToolBar", 6, false, true, true, "Delete", "Delete"},
    {"", "", "tbToolBar", 7, false, true, true, "", ""},
    {"Find", "", "tbToolBar", 8, false, true, true, "Find", "Find"},
    {"Properties", "", "tbToolBar", 9, false, true, true, "Properties", "Properties"},
    {"Recycle", "", "tbToolBar", 10, false, true, true, "Recycle", "Empty Recycle Bin"},
    {"", "", "tbToolBar", 11, false, true, true, "", ""},
    {"back", "", "tbToolBar", 12, false, false, true, "back", "Back Folder"},
    {"forward", "", "tbToolBar", 13, false, false, true, "forward", "Forward Folder"},
    {"", "", "tbToolBar", 14, false, true, true, "", ""},
    {"Sort Ascending", "", "tbToolBar", 15, false, true, true, "Sort Ascending", "Sort Ascending"},
    {"Sort Descending", "", "tbToolBar", 16, false, true, true, "Sort Descending", "Sort Descending"},
    {"Restore", "", "tbToolBar", 17, false, false, false, "Restore", "Restore"},
    {"", "", "Toolbar1", 1, false, true, true, "", ""},
    {"extracticon", "", "Toolbar1", 2, false, true, true, "extracticon", "Extract Icon"},
    {"imageviewer", "", "Toolbar1", 3, false, true, true, "imageviewer", "Image Viewer"},
    {"Internet Explorer", "", "Toolbar1", 4, false, true, true, "Internet Explorer", "Internet Explorer"},
    {"Notepad", "", "Toolbar1", 5, false, true, true, "Notepad", "Notepad"},
    {"MS Paint", "", "Toolbar1", 6, false, true, true, "MS Paint", "MS Paint"},
    {"Wordpad", "", "Toolbar1", 7, false, true, true, "Wordpad", "Wordpad"},
};
// clang-format on

QString nameOf(const QAction* action) {
    return action->objectName();
}

// The window's items as the user meets them: the menu bar's menus and their items depth first,
// then each bar's buttons.
std::vector<std::pair<const QAction*, QString>> shownItems(frmFileManager& window) {
    // The parent is kept as a name beside the action because the walk knows it on the way down.
    // For a menu item it is the object name of the item that opens the menu, for a button that of
    // its bar.
    std::vector<std::pair<const QAction*, QString>> items;
    // A std::function rather than auto, because the lambda calls itself and has to be captured by
    // reference under a name whose type is already known.
    std::function<void(const QList<QAction*>&, const QString&)> walk =
        [&](const QList<QAction*>& actions, const QString& parent) {
            // Goes over the actions whether they are visible or not, which is how the hidden
            // context menus at the end of the menu bar get into the list.
            for (const QAction* action : actions) {
                // An item is stored before its submenu is entered, so mnuNew comes first, then
                // mnuFolder and mnuShortcut, and only then mnuMoveTo. The table has the same
                // order.
                items.emplace_back(action, parent);
                if (action->menu())
                    walk(action->menu()->actions(), nameOf(action));
            }
        };
    // The menus of the bar itself get an empty parent, matching the "" in their rows.
    walk(window.menuBar()->actions(), QString());
    // The toolbar has to come before the launch bar, as in the table. Buttons are counted from 1,
    // so the last index is buttonCount() itself.
    for (ButtonBar* bar : {window.tbToolBar, window.Toolbar1})
        for (int i = 1; i <= bar->buttonCount(); ++i)
            items.emplace_back(bar->button(i), bar->objectName());
    return items;
}

// The command map, the toolbar and the launch bar after start-up, against the table: every
// item in place with its caption, parent, position, marks, states, key and tool tip, nothing
// more, and each name reachable by lookup.
TEST(CommandMap, MenusAndBarsMatchTheirTable) {
    test::FakePlatform platform;
    jobs::InlineExecutor executor;
    frmFileManager window(platform, executor);
    const auto items = shownItems(window);
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists and
    // would read past the end of the table if the window had more items.
    ASSERT_EQ(items.size(), std::size(expected));

    // Counts the items met so far under each parent. One running number would not do, since
    // submenus interrupt their parent's items: after mnuNew at 1 in mnuFile come mnuFolder and
    // mnuShortcut at 1 and 2 in mnuNew, and then mnuMoveTo has to be 2 in mnuFile.
    std::map<QString, int> positions;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& [action, parent] = items[i];
        const Item& want = expected[i];
        const bool isButton = want.caption[0] == '\0';
        // Names the row in a failure, for example "mnuFile #2 mnuMoveTo". Parent and position are
        // included because separators on the bars have no name.
        SCOPED_TRACE(std::string(want.parent) + " #" + std::to_string(want.position) + " " +
                     want.name);
        EXPECT_EQ(parent, QString::fromLatin1(want.parent));
        // A parent met for the first time starts at zero in the map, so its first item counts as
        // 1. The increment must run exactly once per row, before the branch for buttons leaves the
        // loop early.
        EXPECT_EQ(++positions[parent], want.position);
        EXPECT_EQ(action->isChecked(), want.checked);
        EXPECT_EQ(action->isEnabled(), want.enabled);
        EXPECT_EQ(action->isVisible(), want.visible);
        if (isButton) {
            EXPECT_EQ(ButtonBar::keyOf(action), QString::fromLatin1(want.key));
            // Checked in both directions: a button without a key must be a separator, and one with
            // a key must not be.
            EXPECT_EQ(action->isSeparator(), want.key[0] == '\0');
            if (!action->isSeparator()) {
                // Compared apart from the key because the two can differ: the button with the key
                // Recycle shows "Empty Recycle Bin", and back shows "Back Folder".
                EXPECT_EQ(action->toolTip(), QString::fromLatin1(want.toolTip));
                // The table has no column for icons; this only asks that a button has one, not
                // which.
                EXPECT_FALSE(action->icon().isNull());
            }
            // Buttons are done here. The checks below concern menu items, whose key column holds a
            // shortcut instead.
            continue;
        }
        EXPECT_EQ(nameOf(action), QString::fromLatin1(want.name));
        // The std::string makes this a comparison of characters; two const char* would compare
        // their addresses.
        EXPECT_EQ(action->isSeparator(), want.caption == std::string("-"));
        // The "-" is the table's sign for a separator, so it is not compared with the action's own
        // text.
        if (!action->isSeparator()) {
            EXPECT_EQ(action->text(), QString::fromLatin1(want.caption));
        }
        // An empty key gives an empty sequence, so the rows with "" also prove that no shortcut
        // was added.
        EXPECT_EQ(action->shortcut(), QKeySequence::fromString(QString::fromLatin1(want.key)));
        // Compares pointers: the lookup must return the very action met in the walk. If two items
        // shared a name, at least one of their rows would fail here.
        EXPECT_EQ(window.action(QString::fromLatin1(want.name)), action);
        // An item that opens a submenu must be found under the same name by the menu lookup too,
        // and lead to the same menu object.
        if (action->menu()) {
            EXPECT_EQ(window.menu(QString::fromLatin1(want.name)), action->menu());
        }
    }
}

// A click on a bar button reports the button's key, which the click handling tests; separators
// and the "back" and "forward" buttons, greyed at the start, report nothing.
TEST(CommandMap, BarButtonsReportTheirKeys) {
    test::FakePlatform platform;
    jobs::InlineExecutor executor;
    frmFileManager window(platform, executor);
    // The spies record only signals sent after they are made, so they have to exist before the
    // first button is triggered.
    QSignalSpy toolBar(window.tbToolBar, &ButtonBar::buttonClick);
    QSignalSpy launchBar(window.Toolbar1, &ButtonBar::buttonClick);
    // Triggers all seventeen toolbar buttons, separators included. Ten keys are expected: four
    // separators, back, forward and the hidden, disabled Restore button report nothing.
    for (int i = 1; i <= window.tbToolBar->buttonCount(); ++i)
        window.tbToolBar->button(i)->trigger();
    // Looked up in small letters on purpose: the lookup ignores case, while the signal must carry
    // the key as it was set, "MS Paint".
    window.Toolbar1->button(QStringLiteral("ms paint"))->trigger();
    QStringList keys;
    for (const auto& args : toolBar)
        keys << args.at(0).toString();
    // The order counts as well, since the keys were collected in the order of the clicks.
    EXPECT_EQ(keys, QStringList({"Cut", "Copy", "Paste", "Move File", "Delete", "Find",
                                 "Properties", "Recycle", "Sort Ascending", "Sort Descending"}));
    // Stops the test if the click was not reported exactly once, as the next line reads the first
    // entry.
    ASSERT_EQ(launchBar.size(), 1);
    EXPECT_EQ(launchBar.at(0).at(0).toString(), QStringLiteral("MS Paint"));
}

// Choosing an inert item changes no mark, state or text anywhere in the window and shows
// nothing; a checked inert item keeps its mark.
TEST(CommandMap, InertItemsChangeNothing) {
    test::FakePlatform platform;
    jobs::InlineExecutor executor;
    frmFileManager window(platform, executor);
    // Flattens what the user could see change into a list of texts, so that two moments can be
    // compared with one ==. Item by item it holds the name, the mark and both states, followed by
    // the four status panels, the title and the current folder.
    const auto snapshot = [&] {
        QStringList state;
        for (const auto& [action, parent] : shownItems(window))
            state << QStringLiteral("%1 %2 %3 %4")
                         .arg(nameOf(action))
                         .arg(action->isChecked())
                         .arg(action->isEnabled())
                         .arg(action->isVisible());
        // Panels are numbered from 1, like the bar buttons.
        for (int panel = 1; panel <= 4; ++panel)
            state << window.panelText(panel);
        state << window.windowTitle() << window.CurrentFolder();
        return state;
    };
    // Taken after the window is built, so whatever start-up itself sets is part of the starting
    // point.
    const QStringList before = snapshot();
    // The table above has mnuUndo and mnuRedo disabled at the start. The other seven are enabled
    // there, so triggering them does reach whatever is connected to them.
    for (const char* name :
         {"mnuUndo", "mnuRedo", "mnuCut", "mnuCopy", "mnuPaste",
          "mnuRegisterOCX", "mnuUnregisterOCX",
          "mnuRRefresh", "mnuRZip"})
        window.action(QString::fromLatin1(name))->trigger();
    // Compared once, after all nine commands. The entry that differs tells which item or text
    // changed, not which command changed it.
    EXPECT_EQ(snapshot(), before);
    // The snapshot cannot see message boxes or stored settings, so both are asked for separately.
    // The platform is fresh, so these lines also require that building the window showed no
    // message and wrote no setting.
    EXPECT_TRUE(platform.fakeUi().messages.empty());
    EXPECT_TRUE(platform.fakeSettings().writes.isEmpty());
}

} // namespace
} // namespace tq
