#include "filelist/SelectionTotals.h"

#include "platform/Failure.h"
#include "platform/Files.h"
#include "controls/ListModel.h"

#include <QLocale>

namespace tq {

CheckedTotals checkedTotals(platform::Files& files, const controls::ListModel& rows) {
    CheckedTotals totals;
    const QLocale locale;
    const int sizeColumn = rows.columnIndex(QStringLiteral("siz"));
    for (int i = 0; i < rows.rowCountOf(); ++i) {
        if (!rows.isChecked(i))
            continue;
        const QString key = rows.key(i);
        double length = 0;
        if (!key.isEmpty()) {
            // A file deleted or renamed outside the program is not an error worth a box on
            // every click: it still counts as checked and adds no bytes.
            try {
                length = static_cast<double>(files.stat(key).size);
            } catch (const platform::Failure&) {
            }
        } else if (sizeColumn >= 0) {
            // Archive sizes are grouped ("#,###") and empty for zero.
            length = static_cast<double>(locale.toLongLong(rows.cell(i, sizeColumn)));
        }
        // Each step is rounded to single precision, as a running total of that type is.
        totals.bytes = static_cast<float>(static_cast<double>(totals.bytes) + length);
        ++totals.count;
    }
    return totals;
}

} // namespace tq
