#include "controls/ListModel.h"

#include <QCollatorSortKey>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace tq::controls {

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent), m_collator(QLocale()) {
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(false);
}

void ListModel::clearColumns() {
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
    if (m_batch) {
        m_rows.clear();
        return;
    }
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

bool ListModel::before(const QString& a, const QString& b) const {
    const int c = m_collator.compare(a, b);
    return m_order == Qt::AscendingOrder ? c < 0 : c > 0;
}

int ListModel::sortedPlace(const ListRow& row) const {
    const QString text = row.cells.value(m_sortColumn);
    auto it = std::upper_bound(m_rows.begin(), m_rows.end(), text,
                               [this](const QString& t, const ListRow& r) {
                                   return before(t, r.cells.value(m_sortColumn));
                               });
    return static_cast<int>(it - m_rows.begin());
}

int ListModel::addRow(ListRow row) {
    if (m_batch) {
        m_rows.push_back(std::move(row));
        return rowCountOf() - 1;
    }
    const int at = m_sorted ? sortedPlace(row) : rowCountOf();
    beginInsertRows(QModelIndex(), at, at);
    m_rows.insert(m_rows.begin() + at, std::move(row));
    endInsertRows();
    return at;
}

QString ListModel::cell(int row, int column) const {
    return m_rows.at(row).cells.value(column);
}

void ListModel::setCell(int row, int column, const QString& text) {
    QStringList& cells = m_rows.at(row).cells;
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = text;
    if (!m_batch)
        emit dataChanged(index(row, column), index(row, column));
}

void ListModel::setChecked(int row, bool checked) {
    m_rows.at(row).checked = checked;
    if (!m_batch)
        emit dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

void ListModel::setAllChecked(bool checked) {
    for (ListRow& row : m_rows)
        row.checked = checked;
    if (!m_batch && !m_rows.empty())
        emit dataChanged(index(0, 0), index(rowCountOf() - 1, 0), {Qt::CheckStateRole});
}

void ListModel::removeRow(int row) {
    if (m_batch) {
        m_rows.erase(m_rows.begin() + row);
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void ListModel::beginBatch() {
    if (m_batch)
        return;
    beginResetModel();
    m_batch = true;
}

void ListModel::endBatch() {
    if (!m_batch)
        return;
    if (m_sorted)
        sortRows();
    m_batch = false;
    endResetModel();
}

// Sorting builds one key per row so that a compare allocates nothing. Qt's collator ignores its
// case setting in the keys it builds for the C locale (the default of a fresh machine, where it
// compares code points), so there the keys are the case-folded texts themselves: the same order
// as the collator's own compare, which ignores case.
void ListModel::sortRows() {
    const size_t n = m_rows.size();
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    const bool ascending = m_order == Qt::AscendingOrder;
    const auto sortBy = [&](const auto& keys, auto compare) {
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const int c = compare(keys[a], keys[b]);
            return ascending ? c < 0 : c > 0;
        });
    };
    if (m_collator.locale().language() == QLocale::C) {
        std::vector<QString> keys;
        keys.reserve(n);
        for (const auto& r : m_rows)
            keys.push_back(r.cells.value(m_sortColumn).toCaseFolded());
        sortBy(keys, [](const QString& a, const QString& b) { return QString::compare(a, b); });
    } else {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(n);
        for (const auto& r : m_rows)
            keys.push_back(m_collator.sortKey(r.cells.value(m_sortColumn)));
        sortBy(keys,
               [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b); });
    }
    std::vector<ListRow> sorted;
    sorted.reserve(n);
    for (size_t i : order)
        sorted.push_back(std::move(m_rows[i]));
    m_rows = std::move(sorted);
}

void ListModel::setSortColumn(int column) {
    if (m_sortColumn == column)
        return;
    m_sortColumn = column;
    if (m_sorted && !m_batch) {
        emit layoutAboutToBeChanged();
        sortRows();
        emit layoutChanged();
    }
}

void ListModel::setSortOrder(Qt::SortOrder order) {
    if (m_order == order)
        return;
    m_order = order;
    if (m_sorted && !m_batch) {
        emit layoutAboutToBeChanged();
        sortRows();
        emit layoutChanged();
    }
}

void ListModel::setSorted(bool on) {
    const bool was = m_sorted;
    m_sorted = on;
    if (on && !m_batch) {
        // Setting it on sorts even when it already was on, as a list control does.
        emit layoutAboutToBeChanged();
        sortRows();
        emit layoutChanged();
    }
    Q_UNUSED(was);
}

void ListModel::sortBy(int column, Qt::SortOrder order) {
    m_sortColumn = column;
    m_order = order;
    setSorted(true);
}

void ListModel::setCheckBoxes(bool on) {
    if (m_checkBoxes == on)
        return;
    m_checkBoxes = on;
    if (!m_rows.empty() && !m_batch)
        emit dataChanged(index(0, 0), index(rowCountOf() - 1, 0));
}

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCountOf();
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCountOf();
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCountOf())
        return {};
    const ListRow& r = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return r.cells.value(index.column());
    case Qt::CheckStateRole:
        if (index.column() == 0 && m_checkBoxes)
            return r.checked ? Qt::Checked : Qt::Unchecked;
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
    if (index.column() == 0 && m_checkBoxes)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

} // namespace tq::controls
