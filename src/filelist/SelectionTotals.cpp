#include "filelist/SelectionTotals.h"

#include "controls/ListModel.h"
#include "platform/Failure.h"
#include "platform/Files.h"

#include <QLocale>

namespace tq {

std::vector<CheckedRow> checkedRows(const controls::ListModel& rows) {
    std::vector<CheckedRow> checked;
    const QLocale locale;
    const int sizeColumn = rows.columnIndex(QStringLiteral("siz"));
    for (int i = 0; i < rows.rowCountOf(); ++i) {
        if (!rows.isChecked(i))
            continue;
        CheckedRow row{rows.key(i), 0};
        // Archive sizes are grouped ("#,###") and empty for zero.
        if (row.key.isEmpty() && sizeColumn >= 0)
            row.length = static_cast<double>(locale.toLongLong(rows.cell(i, sizeColumn)));
        checked.push_back(std::move(row));
    }
    return checked;
}

CheckedTotals totalsOf(platform::Files& files, const std::vector<CheckedRow>& rows) {
    CheckedTotals totals;
    for (const CheckedRow& row : rows) {
        double length = row.length;
        if (!row.key.isEmpty()) {
            // A file deleted or renamed outside the program is not an error worth a box on
            // every click: it still counts as checked and adds no bytes.
            try {
                length = static_cast<double>(files.stat(row.key).size);
            } catch (const platform::Failure&) {
            }
        }
        // Each step is rounded to single precision, as a running total of that type is.
        totals.bytes = static_cast<float>(static_cast<double>(totals.bytes) + length);
        ++totals.count;
    }
    return totals;
}

CheckedTotals checkedTotals(platform::Files& files, const controls::ListModel& rows) {
    return totalsOf(files, checkedRows(rows));
}

} // namespace tq
