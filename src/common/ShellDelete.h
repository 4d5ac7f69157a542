#pragma once

#include "platform/Shell.h"

#include <QStringList>

namespace tq {

// The one shell record the program deletes files with: no owner, fo::Delete, the paths, no
// destination, fof::AllowUndo only, no title. Every path goes to the Recycle Bin after the
// shell's own question; the shell shows its own error messages. It is run as a job, off the
// window's thread.
platform::FileOperation shellDeleteRecord(const QStringList& paths);

} // namespace tq
