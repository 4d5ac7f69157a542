/*
 * Holds the found rows as a flat table of five columns for a Qt view. New batches are announced as
 * insertions at the top while the storage only grows at its end. The column order is repeated in
 * the keys, the cell lookup and the captions, so a change to one must be made in all, along with
 * the column count.
 */
#include "find/FindResults.h"

#include "find/FindRules.h"

#include <algorithm>

namespace tq::find {

FindResults::FindResults(QObject* parent) : QAbstractTableModel(parent) {}

const QStringList& FindResults::columnKeys() {
    static const QStringList keys = {"name", "infolder", "size", "type", "date"};
    return keys;
}

void FindResults::addFound(std::vector<ResultRow> rows) {
    // An empty batch would announce the range 0 to -1, which Qt does not accept; three rows
    // announce 0 to 2.
    if (rows.empty())
        return;
    // Stored in the order found, shown reversed: a batch lands on top in one insertion.
    beginInsertRows(QModelIndex(), 0, static_cast<int>(rows.size()) - 1);
    // Grown geometrically: reserving just enough for each batch would move every row each time.
    if (m_rows.capacity() < m_rows.size() + rows.size())
        m_rows.reserve(std::max(m_rows.size() + rows.size(), 2 * m_rows.capacity()));
    for (ResultRow& r : rows)
        m_rows.push_back(std::move(r));
    endInsertRows();
}

void FindResults::clear() {
    beginResetModel();
    m_rows.clear();
    // Clearing alone keeps the capacity, which can be large after a wide search.
    m_rows.shrink_to_fit();
    endResetModel();
}

QString FindResults::key(int place) const {
    const ResultRow& r = row(place);
    return GetSelectedFile(r.folder, r.name);
}

QString FindResults::cell(int place, int column) const {
    const ResultRow& r = row(place);
    switch (column) {
    case 0:
        return r.name;
    case 1:
        return r.folder;
    case 2:
        return r.size;
    case 3:
        return r.type;
    case 4:
        return r.date;
    default:
        return QString();
    }
}

// A valid parent is a cell, and cells have no children in a table.
int FindResults::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

int FindResults::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 5;
}

QVariant FindResults::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count())
        return QVariant();
    return cell(index.row(), index.column());
}

QVariant FindResults::headerData(int section, Qt::Orientation orientation, int role) const {
    static const char* const captions[] = {QT_TR_NOOP("Name"), QT_TR_NOOP("In Folder"),
                                           QT_TR_NOOP("Size"), QT_TR_NOOP("Type"),
                                           QT_TR_NOOP("Date Modified")};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 4)
        return QVariant();
    // Translated on each request, so the captions follow the translator installed at that time.
    return tr(captions[section]);
}

} // namespace tq::find
