#pragma once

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

// A folder row adds the length of the file its key names; a file that has gone since the listing
// adds nothing. An archive row (no key) adds its entry's uncompressed size from the "siz" column.
CheckedTotals checkedTotals(platform::Files& files, const controls::ListModel& rows);

} // namespace tq
