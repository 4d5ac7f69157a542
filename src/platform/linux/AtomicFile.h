#pragma once

#include <QByteArray>

#include <string>

namespace tq::platform {

// Replaces the file at `path` with `bytes` so that a reader (or a crash) sees the old file or
// the new one, never a mix: the bytes go to a temporary file beside it, are flushed to the
// disk, and the temporary file is renamed over the old one. On any failure the old file stays
// as it was, the temporary file is removed, and the Failure of the cause is thrown (61 for a
// full disk, 70 for no access, ...). The folder must exist.
void writeFileAtomically(const std::string& path, const QByteArray& bytes, unsigned mode = 0600);

} // namespace tq::platform
