/*
 * Logs each request before acting on it, then either answers a preset result or passes the request
 * to a real shell running as the current user.
 */
#include "support/FakeShell.h"

#include "support/ShellRecords.h"

#include <unistd.h>

namespace tq::test {

FakeShell::FakeShell(platform::Drives& drives, platform::Ui& ui, platform::Clock& clock)
    : m_real(drives, ui, clock, ::getuid()) {}

int FakeShell::fileOperation(platform::FileOperation& operation, platform::WorkProgress* progress) {
    // Packed into byte arrays before the real shell gets the record by non-const reference, so
    // later changes to it can't reach the log; a missing target list stays nullopt, distinct from
    // an empty one.
    operations.push_back(
        {operation.owner, operation.operation, packedPathList(operation.from),
         operation.to ? std::optional(packedPathList(*operation.to)) : std::nullopt,
         operation.flags, operation.progressTitle});
    return perform ? m_real.fileOperation(operation, progress) : result;
}

int FakeShell::emptyRecycleBin(QWidget* owner, const QString& root, uint32_t flags,
                               platform::WorkProgress* progress) {
    emptyCalls.push_back({owner, root, flags});
    return perform ? m_real.emptyRecycleBin(owner, root, flags, progress) : result;
}

void FakeShell::deletePermanently(const QString& path, platform::WorkProgress* progress) {
    permanentDeletes.push_back(path);
    m_real.deletePermanently(path, progress);
}

} // namespace tq::test
