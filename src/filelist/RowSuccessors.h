#pragma once

#include <QString>
#include <QStringList>

namespace tq {

namespace controls {
class ListView;
}

// The rows of a list that may take the place of rows about to be removed, read before the list
// is listed anew: the first row of those leaving, then the rows after it up to the first one that
// stays, then the rows before it up to the first one that stays; and where the list was scrolled.
struct RowSuccessors {
    QString first; // empty: none of the rows leaving is listed
    QStringList candidates;
    int scroll = 0;
};

// `leaving` holds row texts.
RowSuccessors successorsOf(const controls::ListView& list, const QStringList& leaving);

// On the list listed anew: the list is scrolled as it was and the first candidate it holds becomes
// the selected row, brought into view only if it is not. Nothing changes while `first` is still
// listed (none of the rows went) or when no candidate is.
void selectSuccessor(controls::ListView& list, const RowSuccessors& successors);

} // namespace tq
