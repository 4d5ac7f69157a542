#include "filelist/RowSuccessors.h"

#include "controls/ListView.h"

#include <QHash>
#include <QScrollBar>
#include <QSet>

namespace tq {

// Only the rows up to the nearest one that does not leave are kept, on either side: those are
// the ones that can take the place, whatever part of the removal failed.
RowSuccessors successorsOf(const controls::ListView& list, const QStringList& leaving) {
    RowSuccessors found;
    found.scroll = list.verticalScrollBar()->value();
    const QSet<QString> gone(leaving.begin(), leaving.end());
    const controls::ListModel& rows = list.items();
    int first = -1;
    for (int row = 0; row < rows.rowCountOf() && first < 0; ++row)
        if (gone.contains(rows.cell(row, 0)))
            first = row;
    if (first < 0)
        return found;
    found.first = rows.cell(first, 0);
    for (int row = first + 1; row < rows.rowCountOf(); ++row) {
        found.candidates << rows.cell(row, 0);
        if (!gone.contains(found.candidates.back()))
            break;
    }
    for (int row = first - 1; row >= 0; --row) {
        found.candidates << rows.cell(row, 0);
        if (!gone.contains(found.candidates.back()))
            break;
    }
    return found;
}

void selectSuccessor(controls::ListView& list, const RowSuccessors& successors) {
    QHash<QString, int> wanted;
    for (int at = 0; at < successors.candidates.size(); ++at)
        wanted.insert(successors.candidates[at], at);
    bool firstStays = false;
    int best = -1, bestRow = -1;
    list.items().forEachText(0, [&](int row, QStringView text) {
        const QString name = text.toString();
        firstStays = firstStays || name == successors.first;
        if (const auto at = wanted.constFind(name); at != wanted.cend() && (best < 0 || *at < best))
            best = *at, bestRow = row;
    });
    if (firstStays || bestRow < 0)
        return;
    // The scroll first: the new current row is then only brought into view if it is not.
    list.doItemsLayout();
    list.verticalScrollBar()->setValue(successors.scroll);
    list.setSelectedRow(bestRow);
    list.scrollTo(list.currentIndex());
}

} // namespace tq
