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

    // A bar's checkable menu item was chosen (Qt has flipped its mark): the bar is shown exactly
    // when the item is now checked. Only the bar's visibility changes.
    static void barItemChosen(QAction& item, QWidget& bar);

private:
    controls::ListView& m_list;
    SwitchMenuItems m_items;
};

} // namespace tq
