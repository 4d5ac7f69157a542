/*
 * Fills in the delete record only; nothing is removed until a caller passes it to the shell.
 */
#include "common/ShellDelete.h"

namespace tq {

platform::FileOperation shellDeleteRecord(const QStringList& paths) {
    platform::FileOperation record;
    record.owner = nullptr;
    record.operation = platform::fo::Delete;
    record.from = paths;
    record.to = std::nullopt;
    record.flags = platform::fof::AllowUndo;
    record.progressTitle = std::nullopt;
    return record;
}

} // namespace tq
