/*
 * Turns header clicks and sort menu commands into one sortBy call on the model, followed by the
 * check marks. The current column and order are read from the model, not from the marks, so a
 * click and a menu command each build on what the other left.
 */
#include "filelist/ListSorting.h"

#include "controls/ListModel.h"

#include <QAction>

namespace tq {

ListSorting::ListSorting(controls::ListModel& rows, SortMenuItems items)
    : m_rows(rows), m_items(items) {
    // The marks are ours to keep; an item that is not checkable would ignore them.
    for (QAction* item : {m_items.mnuAscending, m_items.mnuDescending, m_items.mnuRAscending,
                          m_items.mnuRDescending})
        if (item)
            item->setCheckable(true);
}

static void mark(QAction* item, bool checked) {
    if (item)
        item->setChecked(checked);
}

void ListSorting::columnClicked(int column) {
    // The order flips even for a different column: after an ascending sort by column 0, a click on
    // column 2 sorts descending.
    const bool ascending = m_rows.sortOrder() != Qt::AscendingOrder;
    m_rows.sortBy(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    mark(m_items.mnuAscending, ascending);
    mark(m_items.mnuDescending, !ascending);
}

void ListSorting::setOrder(bool ascending) {
    m_rows.sortBy(m_rows.sortColumn(), ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    mark(m_items.mnuAscending, ascending);
    mark(m_items.mnuRAscending, ascending);
    mark(m_items.mnuDescending, !ascending);
    mark(m_items.mnuRDescending, !ascending);
}

void ListSorting::sortAscending() { setOrder(true); }
void ListSorting::sortDescending() { setOrder(false); }

} // namespace tq
