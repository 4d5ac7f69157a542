#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <vector>

namespace tq::controls {

// The value of a row that shows none in a column sorted by value: before every other.
constexpr int64_t NoValue = INT64_MIN;

// Rows kept outside a ListModel in their own compact form, whose texts are made only when they
// are asked for: when drawn (the visible rows only), read or sorted by.
class ListRowSource {
public:
    virtual ~ListRowSource() = default;

    virtual int rowCount() const = 0;
    virtual QString key(int row) const = 0;
    virtual QString cell(int row, int column) const = 0;

    // Whether the texts of `column` are kept whole, each given by view(): what sorting by that
    // column reads, with no text made or kept per row.
    virtual bool keepsViews(int column) const {
        Q_UNUSED(column);
        return false;
    }
    // The text of `column` of `row` as a view that stays valid while the source lives, for a
    // column that keepsViews.
    virtual QStringView view(int row, int column) const {
        Q_UNUSED(row);
        Q_UNUSED(column);
        return {};
    }

    // The values a column of ColumnOrder::Value sorts by, one per row (NoValue for a row that
    // shows none); false (and `values` untouched) when the source has none for that column, which
    // then sorts by its texts.
    virtual bool columnValues(int column, std::vector<int64_t>& values) const {
        Q_UNUSED(column);
        Q_UNUSED(values);
        return false;
    }

    // The rows' order by `column` in `ascending` or descending order, where the source made it
    // already (off the window's thread) with the order of texts the model sorts by (CaselessOrder
    // in the user's locale); false when it has none for that column and direction.
    virtual bool sortedOrder(int column, bool ascending, std::vector<uint32_t>& order) const {
        Q_UNUSED(column);
        Q_UNUSED(ascending);
        Q_UNUSED(order);
        return false;
    }

    // Gives `take` the text of `column` of each row of `rows` (in that order), where a row whose
    // text was given already for an earlier row may be left out: what fitting a column's width
    // to its texts needs. The view is valid during the call only.
    // Whether forEachText of a part of the rows costs in proportion to that part; false where it
    // goes over every row whatever it is given (to give each distinct text once).
    virtual bool textsCostPerRow(int column) const {
        Q_UNUSED(column);
        return true;
    }

    virtual void
    forEachText(int column, const std::vector<uint32_t>& rows,
                const std::function<void(uint32_t row, QStringView text)>& take) const {
        for (const uint32_t row : rows)
            take(row, cell(static_cast<int>(row), column));
    }
};

} // namespace tq::controls
