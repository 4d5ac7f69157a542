/*
 * Serves a table of texts, with optional ticks in column 0, to Qt's views. Rows live in one of two
 * stores: `m_rows`, owned by the model, or a shared `m_source` read through `m_shown`, which gives
 * the source row for each shown row. Sorting a source only reorders `m_shown`; a change to its
 * cells or its set of rows first copies everything into `m_rows` through `ownRows`. Between
 * beginBatch and endBatch one model reset stays open, so methods change the data without signals
 * of their own and sorting waits for the end.
 */
#include "controls/ListModel.h"

#include <QLocale>

#include <algorithm>
#include <numeric>

namespace tq::controls {

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent), m_collation(QLocale()) {}

void ListModel::clearColumns() {
    // A batch already has a reset open, so the change is made without a second one.
    if (m_batch) {
        m_columns.clear();
        return;
    }
    beginResetModel();
    m_columns.clear();
    endResetModel();
}

void ListModel::addColumn(const ListColumn& column) {
    if (m_batch) {
        m_columns.push_back(column);
        return;
    }
    // New columns go at the end, so the indexes of the existing ones stay valid.
    const int at = columnCountOf();
    beginInsertColumns(QModelIndex(), at, at);
    m_columns.push_back(column);
    endInsertColumns();
}

int ListModel::columnIndex(const QString& key) const {
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].key.compare(key, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

void ListModel::clearRows() {
    // Empties both stores, whichever is in use; without a source the model falls back to `m_rows`.
    const auto clear = [this] {
        m_rows.clear();
        m_source.reset();
        m_shown.clear();
        m_sourceChecks.clear();
    };
    if (m_batch) {
        clear();
        return;
    }
    beginResetModel();
    clear();
    endResetModel();
}

void ListModel::setRows(std::shared_ptr<const ListRowSource> source) {
    // Outside a batch the new rows are sorted within this reset, so views first see them in order.
    // Inside one, endBatch sorts and closes the reset.
    const bool batch = m_batch;
    if (!batch)
        beginResetModel();
    m_rows.clear();
    m_source = std::move(source);
    const size_t n = m_source ? static_cast<size_t>(m_source->rowCount()) : 0;
    m_shown.resize(n);
    // Starts in the source's own order: 0, 1, 2 and so on. A null source gives an empty list.
    std::iota(m_shown.begin(), m_shown.end(), 0u);
    m_sourceChecks.assign(n, false);
    if (!batch) {
        if (m_sorted)
            sortRows();
        endResetModel();
    }
}

// Copies the source's rows into `m_rows` in the order shown, ticks included. Each row keeps its
// position, so no signal is needed and row numbers held by callers stay right.
void ListModel::ownRows() {
    if (!m_source)
        return;
    // Built aside because `row` still reads from the source, which may be dropped only after the
    // last row is copied.
    std::vector<ListRow> rows;
    rows.reserve(m_shown.size());
    for (int i = 0; i < rowCountOf(); ++i)
        rows.push_back(row(i));
    m_source.reset();
    m_shown.clear();
    m_sourceChecks.clear();
    m_rows = std::move(rows);
}

int ListModel::rowCountOf() const {
    return static_cast<int>(m_source ? m_shown.size() : m_rows.size());
}

ListRow ListModel::row(int index) const {
    if (!m_source)
        return m_rows.at(index);
    // With `m_shown` {2, 0, 1}, shown row 0 is source row 2, and its tick is `m_sourceChecks[2]`.
    // Ticks are filed by source row, so sorting need not move them.
    const uint32_t at = m_shown.at(index);
    ListRow r;
    r.key = m_source->key(static_cast<int>(at));
    r.checked = m_sourceChecks[at];
    for (int c = 0; c < columnCountOf(); ++c)
        r.cells << m_source->cell(static_cast<int>(at), c);
    return r;
}

QString ListModel::key(int row) const {
    return m_source ? m_source->key(static_cast<int>(m_shown.at(row))) : m_rows.at(row).key;
}

bool ListModel::isChecked(int row) const {
    return m_source ? bool(m_sourceChecks[m_shown.at(row)]) : m_rows.at(row).checked;
}

void ListModel::forEachText(int column,
                            const std::function<void(int row, QStringView text)>& take) const {
    if (!m_source) {
        for (int i = 0; i < rowCountOf(); ++i) {
            const QStringList& cells = m_rows[i].cells;
            // Rows with too few cells are passed over: `take` is not called for them.
            if (column < cells.size())
                take(i, cells.at(column));
        }
        return;
    }
    // The source reports its own row numbers, `take` expects shown ones, so `m_shown` is inverted:
    // {2, 0, 1} gives {1, 2, 0}, and source row 0 is reported as row 1.
    std::vector<uint32_t> shownAt(m_shown.size());
    for (size_t i = 0; i < m_shown.size(); ++i)
        shownAt[m_shown[i]] = static_cast<uint32_t>(i);
    m_source->forEachText(column, m_shown, [&](uint32_t row, QStringView text) {
        take(static_cast<int>(shownAt[row]), text);
    });
}

// The inverse of `m_shown`, for callers that go through the texts in several ranges and should not
// rebuild it each time. It holds only until the rows are next sorted or replaced, and is empty for
// the model's own rows, which do not need it.
ListModel::RowPlaces ListModel::rowPlaces() const {
    RowPlaces places(m_source ? m_shown.size() : 0);
    for (size_t i = 0; i < places.size(); ++i)
        places[m_shown[i]] = static_cast<uint32_t>(i);
    return places;
}

// The range must lie within the shown rows, and `places` must come from rowPlaces() for the
// present order, since it turns the source's row numbers back into shown ones.
void ListModel::forEachText(int column, int first, int count, const RowPlaces& places,
                            const std::function<void(int row, QStringView text)>& take) const {
    if (!m_source) {
        for (int i = first; i < first + count; ++i) {
            const QStringList& cells = m_rows[i].cells;
            if (column < cells.size())
                take(i, cells.at(column));
        }
        return;
    }
    const std::vector<uint32_t> rows(m_shown.begin() + first, m_shown.begin() + first + count);
    m_source->forEachText(column, rows, [&](uint32_t row, QStringView text) {
        take(static_cast<int>(places[row]), text);
    });
}

bool ListModel::textsCostPerRow(int column) const {
    return !m_source || m_source->textsCostPerRow(column);
}

namespace {

int64_t valueOf(const ListRow& row, int column) {
    // The cast also turns a sort column of -1 into a huge number, so it yields `NoValue` like a
    // missing value.
    return static_cast<size_t>(column) < row.values.size() ? row.values[column] : NoValue;
}

} // namespace

// False for a sort column outside the table, so `m_columns` is never indexed with it; such a sort
// goes by text.
bool ListModel::byValue() const {
    return m_sortColumn >= 0 && m_sortColumn < columnCountOf() &&
           m_columns[m_sortColumn].order == ColumnOrder::Value;
}

// A strict order, as std::upper_bound needs: descending flips the test on the result, so equal
// rows come before each other in neither direction.
bool ListModel::before(const ListRow& a, const ListRow& b) const {
    int c = 0;
    if (byValue()) {
        const int64_t x = valueOf(a, m_sortColumn), y = valueOf(b, m_sortColumn);
        // Compared rather than subtracted, as a difference of two 64-bit values could overflow.
        c = x < y ? -1 : x > y ? 1 : 0;
    } else {
        c = m_collation.compare(a.cells.value(m_sortColumn), b.cells.value(m_sortColumn));
    }
    return m_order == Qt::AscendingOrder ? c < 0 : c > 0;
}

// Finds the place behind all equal rows: 20 added to 10, 20, 20, 30 in ascending order goes to
// index 3. Works on `m_rows`, so the rows must be the model's own and already in order.
int ListModel::sortedPlace(const ListRow& row) const {
    auto it = std::upper_bound(
        m_rows.begin(), m_rows.end(), row,
        [this](const ListRow& r, const ListRow& other) { return before(r, other); });
    return static_cast<int>(it - m_rows.begin());
}

int ListModel::addRow(ListRow row) {
    ownRows();
    // Only appended: a sorted list is put in order by endBatch, so the index returned holds until
    // then.
    if (m_batch) {
        m_rows.push_back(std::move(row));
        return rowCountOf() - 1;
    }
    // The place has to be known before beginInsertRows announces it, and before `row` is moved
    // from.
    const int at = m_sorted ? sortedPlace(row) : rowCountOf();
    beginInsertRows(QModelIndex(), at, at);
    m_rows.insert(m_rows.begin() + at, std::move(row));
    endInsertRows();
    return at;
}

QString ListModel::cell(int row, int column) const {
    if (m_source)
        return column < columnCountOf() ? m_source->cell(static_cast<int>(m_shown.at(row)), column)
                                        : QString();
    return m_rows.at(row).cells.value(column);
}

void ListModel::setCell(int row, int column, const QString& text) {
    ownRows();
    QStringList& cells = m_rows.at(row).cells;
    // Short rows are filled up with empty cells: setting column 3 of a row with one cell adds
    // three.
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = text;
    if (!m_batch)
        emit dataChanged(index(row, column), index(row, column));
}

void ListModel::setChecked(int row, bool checked) {
    // Ticks are kept beside the source, so setting one does not make the model copy the source's
    // rows.
    if (m_source)
        m_sourceChecks[m_shown.at(row)] = checked;
    else
        m_rows.at(row).checked = checked;
    if (!m_batch)
        emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

void ListModel::setAllChecked(bool checked) {
    // Only one store holds rows at a time, so one of these two steps finds nothing to do.
    for (ListRow& row : m_rows)
        row.checked = checked;
    m_sourceChecks.assign(m_sourceChecks.size(), checked);
    if (!m_batch && rowCountOf() > 0)
        emit dataChanged(index(0, 0), index(rowCountOf() - 1, 0), {Qt::CheckStateRole});
}

void ListModel::removeRow(int row) {
    // The first removal from a source copies all its rows; after that the model works on its own.
    ownRows();
    if (m_batch) {
        m_rows.erase(m_rows.begin() + row);
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void ListModel::beginBatch() {
    // Batches do not nest: a second beginBatch is ignored, and the first endBatch closes the
    // batch.
    if (m_batch)
        return;
    // Stays open until endBatch, so views drop their indexes once however many changes follow.
    beginResetModel();
    m_batch = true;
}

void ListModel::endBatch() {
    if (!m_batch)
        return;
    // Sorted before the reset ends, so views read the rows only in their final order.
    if (m_sorted)
        sortRows();
    m_batch = false;
    endResetModel();
}

// The rows are ordered by the sort column's values, or by its texts without a text made per row
// where the source keeps that column's texts whole (the names).
void ListModel::sortRows(std::vector<uint32_t>* oldToNew) {
    const bool ascending = m_order == Qt::AscendingOrder;
    if (m_source) {
        std::vector<uint32_t> before;
        if (oldToNew)
            before = m_shown;
        std::vector<int64_t> values;
        // The cheapest way is tried first: an order the source already has, then its numeric
        // values, and only then a comparison of texts.
        if (m_source->sortedOrder(m_sortColumn, ascending, m_shown)) {
            // made while the rows were read
        } else if (byValue() && m_source->columnValues(m_sortColumn, values)) {
            sortByValues(m_shown, values, ascending);
        } else {
            const ListRowSource& source = *m_source;
            const int column = m_sortColumn;
            // Texts the source cannot hand out as lasting views are made here, one per source row,
            // and must live until the sort is done. They are indexed by source row, because that
            // is what `m_shown` holds.
            std::vector<QString> made;
            if (!source.keepsViews(column)) {
                const int n = source.rowCount();
                made.reserve(static_cast<size_t>(n));
                for (int i = 0; i < n; ++i)
                    made.push_back(column < columnCountOf() ? source.cell(i, column) : QString());
            }
            m_collation.sort(
                m_shown, m_shown.size(),
                [&](uint32_t i) {
                    return made.empty() ? source.view(static_cast<int>(i), column)
                                        : QStringView(made[i]);
                },
                ascending);
        }
        if (oldToNew) {
            // Old positions lead to new ones by way of the source row. If {2, 0, 1} becomes {1, 2,
            // 0}, old row 0 is source row 2, now at position 1; the whole map is {1, 2, 0}.
            std::vector<uint32_t> sourceToNew(m_shown.size());
            for (size_t at = 0; at < m_shown.size(); ++at)
                sourceToNew[m_shown[at]] = static_cast<uint32_t>(at);
            oldToNew->resize(before.size());
            for (size_t at = 0; at < before.size(); ++at)
                (*oldToNew)[at] = sourceToNew[before[at]];
        }
        return;
    }
    const size_t n = m_rows.size();
    // Row numbers are sorted instead of the rows, which are then moved just once each.
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    if (byValue()) {
        std::vector<int64_t> values;
        values.reserve(n);
        for (const auto& r : m_rows)
            values.push_back(valueOf(r, m_sortColumn));
        sortByValues(order, values, ascending);
    } else {
        // Holds the strings the views passed to the sort point into; `value` returns a copy, and
        // an empty text where a row has no such cell.
        std::vector<QString> made;
        made.reserve(n);
        for (const auto& r : m_rows)
            made.push_back(r.cells.value(m_sortColumn));
        m_collation.sort(order, std::vector<QStringView>(made.begin(), made.end()), ascending);
    }
    std::vector<ListRow> sorted;
    sorted.reserve(n);
    // `order` names each row exactly once, so no row is read again after it was moved from.
    for (const uint32_t i : order)
        sorted.push_back(std::move(m_rows[i]));
    m_rows = std::move(sorted);
    if (oldToNew) {
        oldToNew->resize(n);
        // `order` maps new to old, the caller wants old to new: {2, 0, 1} gives {1, 2, 0}.
        for (size_t at = 0; at < n; ++at)
            (*oldToNew)[order[at]] = static_cast<uint32_t>(at);
    }
}

// The views keep their current row and selection as persistent indexes: they are moved with
// their rows, so a re-sort leaves the highlight on the same file, not on the same position.
void ListModel::resort() {
    // Sent before the persistent indexes are collected, since views may store more of them in
    // answer to it.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList kept = persistentIndexList();
    // Without persistent indexes there is nothing to move, so the map from old to new rows is not
    // built.
    if (kept.isEmpty()) {
        sortRows();
    } else {
        std::vector<uint32_t> oldToNew;
        sortRows(&oldToNew);
        QModelIndexList moved;
        moved.reserve(kept.size());
        for (const QModelIndex& index : kept)
            moved.append(index.isValid() && static_cast<size_t>(index.row()) < oldToNew.size()
                             ? createIndex(static_cast<int>(oldToNew[index.row()]), index.column())
                             : QModelIndex());
        // Must come before layoutChanged, on which the views read their indexes again.
        changePersistentIndexList(kept, moved);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ListModel::setSortColumn(int column) {
    if (m_sortColumn == column)
        return;
    m_sortColumn = column;
    // The rows are moved before sortChanged goes out, so its receivers find the new order. An
    // unsorted list or an open batch only notes the column.
    if (m_sorted && !m_batch)
        resort();
    emit sortChanged();
}

void ListModel::setSortOrder(Qt::SortOrder order) {
    if (m_order == order)
        return;
    m_order = order;
    if (m_sorted && !m_batch)
        resort();
    emit sortChanged();
}

void ListModel::setSorted(bool on) {
    // Switching sorting off leaves the rows in their present order; the order before the sort is
    // not kept.
    m_sorted = on;
    // Setting it on sorts even when it already was on, as a list control does.
    if (on && !m_batch)
        resort();
    emit sortChanged();
}

void ListModel::sortBy(int column, Qt::SortOrder order) {
    // Set directly rather than through setSortColumn and setSortOrder, which could each sort and
    // signal; this way there is one sort and one sortChanged.
    m_sortColumn = column;
    m_order = order;
    setSorted(true);
}

void ListModel::setCheckBoxes(bool on) {
    if (m_checkBoxes == on)
        return;
    m_checkBoxes = on;
    // No roles are named, which tells views that everything in column 0 may have changed, so the
    // boxes appear or vanish.
    if (rowCountOf() > 0 && !m_batch)
        emit dataChanged(index(0, 0), index(rowCountOf() - 1, 0));
}

int ListModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent has no rows; columnCount follows the
    // same rule.
    return parent.isValid() ? 0 : rowCountOf();
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCountOf();
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCountOf())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return cell(index.row(), index.column());
    case Qt::CheckStateRole:
        // Other columns, and column 0 with the boxes off, return an empty value, for which views
        // draw no box.
        if (index.column() == 0 && m_checkBoxes)
            return isChecked(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole: {
        if (index.column() >= columnCountOf())
            return {};
        switch (m_columns[index.column()].alignment) {
        case ColumnAlignment::Right:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case ColumnAlignment::Center:
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        case ColumnAlignment::Left:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
        return {};
    }
    default:
        return {};
    }
}

// The way a click on a tick box reaches the model. Other roles and columns are refused, so texts
// change only through setCell. A partly checked state counts as not ticked.
bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::CheckStateRole || index.column() != 0)
        return false;
    setChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCountOf())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[section].text;
    // Headers take the alignment of their column's cells, so a right-aligned column has its title
    // on the right too.
    if (role == Qt::TextAlignmentRole) {
        switch (m_columns[section].alignment) {
        case ColumnAlignment::Right:
            return int(Qt::AlignRight | Qt::AlignVCenter);
        case ColumnAlignment::Center:
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        case ColumnAlignment::Left:
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    // Without this flag a view shows the tick but does not let the user change it.
    if (index.column() == 0 && m_checkBoxes)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

} // namespace tq::controls
