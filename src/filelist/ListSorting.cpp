/*
 * Sorts the rows of a list model and keeps menu check marks in step with it. Header clicks and
 * menu commands end in the model's sortBy(), which holds the sort column and order; nothing is
 * cached here. The Arrange marks are worked out afresh from the model, while the order marks are
 * set by whichever method changes the order.
 */
#include "filelist/ListSorting.h"

#include "controls/ListModel.h"

#include <QAction>

namespace tq {

ListSorting::ListSorting(controls::ListModel& rows, SortMenuItems items)
    : m_rows(rows), m_items(items) {
    // The marks are ours to keep; an item that is not checkable would ignore them.
    for (QAction* item : {m_items.mnuAscending, m_items.mnuDescending, m_items.mnuRAscending,
                          m_items.mnuRDescending, m_items.mnuArrangeName, m_items.mnuArrangeSize,
                          m_items.mnuArrangeType, m_items.mnuArrangeLastModified})
        if (item)
            item->setCheckable(true);
    // The Arrange marks follow the sort column from wherever it changes, and a listing that
    // brings other columns; a click on a checked item would otherwise clear its own mark.
    if (QAction* context = m_items.mnuArrangeName) {
        // Captures the model's address and a copy of the items, not this object, so the
        // connections do not depend on its lifetime; they end with the Name action or the model.
        const auto follow = [rows = &m_rows, items = m_items] { markArrangement(*rows, items); };
        QObject::connect(&m_rows, &controls::ListModel::sortChanged, context, follow);
        QObject::connect(&m_rows, &QAbstractItemModel::modelReset, context, follow);
        QObject::connect(&m_rows, &QAbstractItemModel::columnsInserted, context, follow);
    }
}

// setChecked() emits toggled() but not triggered(), so marking an item does not run a command
// connected to triggered().
static void mark(QAction* item, bool checked) {
    if (item)
        item->setChecked(checked);
}

void ListSorting::markArrangement(const controls::ListModel& rows, const SortMenuItems& items) {
    const int column = rows.sortColumn();
    // A sort column outside the present columns, say 3 when only one is left, gives an empty key,
    // which matches no item and clears all four marks.
    const QString key =
        column >= 0 && column < rows.columnCountOf() ? rows.column(column).key : QString();
    const std::pair<QAction*, const char*> arrange[] = {{items.mnuArrangeName, "nam"},
                                                        {items.mnuArrangeSize, "siz"},
                                                        {items.mnuArrangeType, "typ"},
                                                        {items.mnuArrangeLastModified, "dat"}};
    for (const auto& [item, itemKey] : arrange)
        mark(item, key == QLatin1String(itemKey));
}

void ListSorting::arrangeBy(const QString& key) {
    const int column = m_rows.columnIndex(key);
    if (column >= 0)
        m_rows.sortBy(column, m_rows.sortOrder());
    markArrangement(m_rows, m_items);
}

void ListSorting::columnClicked(int column) {
    // Read before sortBy() changes it. The flip ignores which column was sorted: from column 0
    // ascending, a click on column 2 sorts that one descending.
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
