#pragma once

class QAction;
class QWidget;

namespace tq::controls {
class ListView;
}

namespace tq {

// The On/Off items of the check-box and grid-line submenus, in the Options menu and in the file
// list's context menu.
struct SwitchMenuItems {
    QAction* mnuCHKOn = nullptr;
    QAction* mnuCHKOff = nullptr;
    QAction* mnuTurnOn = nullptr;
    QAction* mnuTurnOff = nullptr;
    QAction* mnuGridOn = nullptr;
    QAction* mnuGridOff = nullptr;
    QAction* mnuRGridOn = nullptr;
    QAction* mnuRGridOff = nullptr;
};

// The file list's check boxes and grid lines, with both menus' marks kept in step. The owner
// connects the items to the commands; the items are made checkable here.
class ListSwitches {
public:
    ListSwitches(controls::ListView& list, SwitchMenuItems items);

    void setCheckBoxes(bool on);
    void setGridLines(bool on);

    // A bar's menu item was chosen: its mark flips and the bar is shown exactly when the item is
    // now checked. Only the mark and the bar's visibility change. The item's mark must not have
    // been flipped already by the trigger (menu items keep their marks for their handlers).
    static void barItemChosen(QAction& item, QWidget& bar);

private:
    controls::ListView& m_list;
    SwitchMenuItems m_items;
};

} // namespace tq
