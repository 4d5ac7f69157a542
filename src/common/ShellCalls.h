#pragma once

#include <QString>

#include <cstdint>

class QWidget;

namespace tq {

namespace platform {
class Files;
class Shell;
} // namespace platform

// The shell open call, the one way the program starts a file: ShellExecute with `owner`, the verb
// "Open", `file`, no parameters, the program's own folder (without trailing backslash) as
// working folder and the normal show state. Its result is returned for whoever wants it; the
// program's commands ignore it.
intptr_t ShellOpen(platform::Shell& shell, platform::Files& files, QWidget* owner,
                   const QString& file);

// The program's own folder without trailing backslash ("C:\Program Files\Tamsel Quillon").
QString programFolderPath(platform::Files& files);

// Asks the shell for the properties sheet of `path` (modeless, owned by `owner`) and returns
// the instance code the shell leaves in the record: > 32 when the sheet opened, else 32 or less.
// Shows no message.
intptr_t ShowProperties(platform::Shell& shell, const QString& path, QWidget* owner);

} // namespace tq
