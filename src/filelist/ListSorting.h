#pragma once

#include <QString>

class QAction;

namespace tq::controls {
class ListModel;
}

namespace tq {

// The sort menus: "&Ascending"/"&Descending" of the Options menu and "Ascending"/"Descending"
// of the file list's context menu; View > "&Arrange"'s four columns.
struct SortMenuItems {
    QAction* mnuAscending = nullptr;
    QAction* mnuDescending = nullptr;
    QAction* mnuRAscending = nullptr;
    QAction* mnuRDescending = nullptr;
    QAction* mnuArrangeName = nullptr;
    QAction* mnuArrangeSize = nullptr;
    QAction* mnuArrangeType = nullptr;
    QAction* mnuArrangeLastModified = nullptr;
};

// Sorting of the file list by a clicked column header or by the sort menus, with the menus'
// check marks. Each column sorts by its texts or by its values (see ListModel). The owner
// connects the items to the commands; the items are made checkable here.
//
// The Arrange items name the columns keyed "nam", "siz", "typ" and "dat" (a folder's and an
// archive's listing both have them). Exactly the item of the sort column is checked, whatever
// set it (an Arrange item, a header click, a listing with other columns); none when the list
// is sorted by another column.
class ListSorting {
public:
    ListSorting(controls::ListModel& rows, SortMenuItems items);

    // An Arrange item: sorts by the column of `key` in the present order, sorting on, as the
    // toolbar's sort buttons keep the column; the sort order's marks stay. Nothing happens
    // when the list has no such column (Control Panel's).
    void arrangeBy(const QString& key);

    // A header click: sorts by that column (0 = the name), toggling the order on every click,
    // and sets the Options menu's marks to the new order. The context menu's marks stay.
    void columnClicked(int column);
    // The sort menus: the order, sorting on, both pairs of marks; the column stays.
    void sortAscending();
    void sortDescending();

private:
    void setOrder(bool ascending);
    static void markArrangement(const controls::ListModel& rows, const SortMenuItems& items);

    controls::ListModel& m_rows;
    SortMenuItems m_items;
};

} // namespace tq
