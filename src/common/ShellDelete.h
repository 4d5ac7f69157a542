#pragma once

#include "platform/Shell.h"

#include <QStringList>

namespace tq {

// The shell record ShellDelete hands over: no owner, fo::Delete, the paths, no destination,
// fof::AllowUndo only, no title.
platform::FileOperation shellDeleteRecord(const QStringList& paths);

// The one way the program deletes files through the shell: every path of `paths`, in order,
// goes to the Recycle Bin after the shell's own question; the shell shows its own progress and
// error messages. Returns the shell's result (0 on success); shows nothing of its own.
int ShellDelete(platform::Shell& shell, const QStringList& paths);

} // namespace tq
