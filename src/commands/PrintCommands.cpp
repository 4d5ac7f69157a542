#include "commands/PrintCommands.h"

#include "common/Helpers.h"
#include "controls/CommandMap.h"
#include "controls/ListView.h"
#include "platform/Failure.h"
#include "platform/Platform.h"
#include "window/FileManagerContext.h"

namespace tq {

namespace {

// Every step after the column count stands alone: a failure skips that step only.
template <typename F> void passOver(F&& step) {
    try {
        step();
    } catch (...) {
    }
}

} // namespace

void PrintLW(FileManagerContext& window, controls::ListView& list) {
    PrintLW(window, list.items());
}

void PrintLW(FileManagerContext& window, controls::ListModel& rows) {
    platform::Printer& printer = window.platform().printer();
    // Without a printer, or one that cannot start the document, nothing is printed: the list
    // stays as it was, so the files do not look gone.
    bool started = printer.hasPrinter();
    if (started) {
        try {
            printer.printLine(QStringLiteral("    Path Of:  ") +
                              AddBackslash(window.location().path()));
        } catch (const platform::Failure&) {
            started = false;
        }
    }
    if (!started) {
        window.platform().ui().messageBox(
            QStringLiteral("No Printer Is Available, The File List Was Not Printed"));
        return;
    }
    // The line holds the row's text only; the further columns are not printed.
    passOver([&] { printer.printLine(QString()); });
    const int count = rows.rowCountOf();
    for (int row = 0; row < count; ++row)
        passOver([&] { printer.printLine(rows.cell(row, 0)); });
    passOver([&] { printer.endDoc(); });
    passOver([&] { rows.clearRows(); });
    passOver([&] { window.platform().ui().messageBox(QStringLiteral("Done!!")); });
}

void installPrintCommands(CommandMap& commands, FileManagerContext& window) {
    for (const char* name : {"mnuPrintFileList", "mnuPrintFList"})
        commands.wire(QLatin1String(name), [&window] { PrintLW(window, window.rows()); });
}

} // namespace tq
