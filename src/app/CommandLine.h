#pragma once

#include "common/ProgramVersion.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tq {

// What the command line asks for. Run: start the window (on `location` when given, else on the
// stored folder). Help and Version: print `text` to standard output and end with status 0.
// Fail: print `text` to standard error and end with status 1.
struct CommandLineRequest {
    enum class Action { Run, Help, Version, Fail };
    Action action = Action::Run;
    QString text;
    std::optional<QString> location; // a folder, a file or a file:// URL, as given
};

// Parses the program's arguments (the first is the program's name): --help (-h), --version
// (-v) and at most one location. Needs no application object. Help and version win over any
// other argument, so they can be answered before Qt's own options (-platform, -style, ...) are
// taken away by the application object; the rest is read again after that.
CommandLineRequest parseCommandLine(const QStringList& arguments);

// The arguments of main() as texts, each converted losslessly from its bytes (decodeName), so
// that a path argument names exactly the native bytes it was given as.
QStringList argumentTexts(int argc, const char* const* argv);

} // namespace tq
