#pragma once

class QAction;

namespace tq::controls {
class ListModel;
}

namespace tq {

// The sort menus: "&Ascending"/"&Descending" of the Options menu and "Ascending"/"Descending"
// of the file list's context menu.
struct SortMenuItems {
    QAction* mnuAscending = nullptr;
    QAction* mnuDescending = nullptr;
    QAction* mnuRAscending = nullptr;
    QAction* mnuRDescending = nullptr;
};

// Sorting of the file list by a clicked column header or by the sort menus, with the menus'
// check marks. Each column sorts by its texts or by its values (see ListModel). The owner
// connects the items to the commands; the items are made checkable here.
class ListSorting {
public:
    ListSorting(controls::ListModel& rows, SortMenuItems items);

    // A header click: sorts by that column (0 = the name), toggling the order on every click,
    // and sets the Options menu's marks to the new order. The context menu's marks stay.
    void columnClicked(int column);
    // The sort menus: the order, sorting on, both pairs of marks; the column stays.
    void sortAscending();
    void sortDescending();

private:
    void setOrder(bool ascending);

    controls::ListModel& m_rows;
    SortMenuItems m_items;
};

} // namespace tq
