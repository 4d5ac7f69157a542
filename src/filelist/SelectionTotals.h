#pragma once

#include <QString>

#include <vector>

namespace tq::platform {
class Files;
}
namespace tq::controls {
class ListModel;
}

namespace tq {

// The checked rows of the file list and their bytes. Only check marks count, not highlighting.
struct CheckedTotals {
    int count = 0;
    float bytes = 0; // single precision, as the status bar shows it
};

// One checked row as taken from the list: the path its key names, or (an archive's entry, no
// key) the uncompressed size its "siz" column shows.
struct CheckedRow {
    QString key;
    double length = 0;
};

// The checked rows, in the list's order; reads nothing but the list.
std::vector<CheckedRow> checkedRows(const controls::ListModel& rows);

// A row with a key adds the length of the file it names (asked of `files`: it may block on the
// file's volume); a file that has gone since the listing adds nothing. A row without one adds
// its length.
CheckedTotals totalsOf(platform::Files& files, const std::vector<CheckedRow>& rows);

// The totals of the checked rows of a folder's or an archive's list (totalsOf(checkedRows)).
CheckedTotals checkedTotals(platform::Files& files, const controls::ListModel& rows);

} // namespace tq
