#pragma once

#include "controls/ListModelOrder.h"
#include "controls/ListModelSource.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tq::controls {

enum class ColumnAlignment { Left, Right, Center };

// How a column's rows are put in order: by their texts, or by the values the texts show (a
// size by its bytes, a date or time by the moment it names).
enum class ColumnOrder { Text, Value };

struct ListColumn {
    QString key;
    QString text;
    double widthTwips = 0;
    ColumnAlignment alignment = ColumnAlignment::Left;
    ColumnOrder order = ColumnOrder::Text;
};

struct ListRow {
    QString key;       // may be empty (archive rows have none)
    QStringList cells; // cells[0] is the row's text, then the sub-items
    bool checked = false;
    // By column: the value a column of ColumnOrder::Value sorts the row by. A column past the
    // end, or a row without a value there (an empty date), takes NoValue, which sorts first.
    std::vector<int64_t> values = {};
};

// The rows and columns of a report-view list, with the list's sort settings. While sorting is
// on, rows stay in sorted order: a text column's texts compared without regard to case in the
// user's locale, in every locale including C (see CaselessOrder); a value column's values
// (ListRow::values, ListRowSource::columnValues) as numbers. Rows that compare equal keep the
// order they had. Row indices are positions in the shown order; a re-sort moves the views'
// current row and selection with their rows.
//
// Rows are either the model's own (addRow) or, after setRows, those of a ListRowSource whose
// texts are made only when asked for. Changing a source's rows one by one (addRow, setCell,
// removeRow) first turns them into the model's own rows.
class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListModel(QObject* parent = nullptr);

    // Columns.
    void clearColumns();
    void addColumn(const ListColumn& column);
    int columnCountOf() const { return static_cast<int>(m_columns.size()); }
    const ListColumn& column(int index) const { return m_columns.at(index); }
    int columnIndex(const QString& key) const; // -1 when no column has the key

    // Rows.
    void clearRows();
    // Adds a row and returns its index: its sorted place while sorting is on (outside a batch).
    int addRow(ListRow row);
    // Replaces every row with those of `source`, unchecked; sorted (at the batch's end within a
    // batch) while sorting is on.
    void setRows(std::shared_ptr<const ListRowSource> source);
    int rowCountOf() const;
    // The row's key, texts and check (its texts made for the call).
    ListRow row(int index) const;
    QString key(int row) const;
    bool isChecked(int row) const;
    QString cell(int row, int column) const;
    // Gives `take` the text of `column` of every row in shown order (a row whose text equals an
    // earlier row's may be left out), with the row's index; the view is valid during the call.
    void forEachText(int column, const std::function<void(int row, QStringView text)>& take) const;
    // Each row's shown index, by its place in the rows as set (rows of the model's own: none);
    // valid while the rows stay as they are and in their order.
    using RowPlaces = std::vector<uint32_t>;
    RowPlaces rowPlaces() const;
    // As forEachText, for the shown rows first .. first + count - 1; `places` is rowPlaces().
    void forEachText(int column, int first, int count, const RowPlaces& places,
                     const std::function<void(int row, QStringView text)>& take) const;
    // Whether the texts of a part of the rows cost in proportion to that part; false for a
    // column whose texts are found over all rows at once (ListRowSource::textsCostPerRow).
    bool textsCostPerRow(int column) const;
    void setCell(int row, int column, const QString& text);
    void setChecked(int row, bool checked);
    // Every row's check at once, told to the views as one change.
    void setAllChecked(bool checked);
    void removeRow(int row);

    // A batch adds many rows without telling the views row by row; rows are sorted once when
    // the batch ends. A batch that is never ended leaves the views untouched until the next.
    void beginBatch();
    void endBatch();
    bool inBatch() const { return m_batch; }

    // Sort settings: column index (0 the row text), order, on/off. Changing them re-sorts.
    void setSortColumn(int column);
    int sortColumn() const { return m_sortColumn; }
    void setSortOrder(Qt::SortOrder order);
    Qt::SortOrder sortOrder() const { return m_order; }
    void setSorted(bool on);
    bool isSorted() const { return m_sorted; }
    // Column and order together, sorting on: the rows are sorted once.
    void sortBy(int column, Qt::SortOrder order);

    void setCheckBoxes(bool on);
    bool checkBoxes() const { return m_checkBoxes; }

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The sort column, order or on/off changed (the header's sort arrow follows them).
    void sortChanged();

private:
    // Sorts the rows; `oldToNew`, when given, receives each row's new place by its old one.
    void sortRows(std::vector<uint32_t>* oldToNew = nullptr);
    // Sorts with the views told, their current rows and selections moved along.
    void resort();
    void ownRows(); // turns a source's rows into the model's own
    int sortedPlace(const ListRow& row) const;
    bool byValue() const; // the sort column sorts by value
    bool before(const ListRow& a, const ListRow& b) const;

    std::vector<ListColumn> m_columns;
    std::vector<ListRow> m_rows; // the model's own rows, when there is no source
    std::shared_ptr<const ListRowSource> m_source;
    std::vector<uint32_t> m_shown;    // shown position -> source row
    std::vector<bool> m_sourceChecks; // by source row
    CaselessOrder m_collation;
    int m_sortColumn = 0;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    bool m_sorted = false;
    bool m_checkBoxes = false;
    bool m_batch = false;
};

} // namespace tq::controls
