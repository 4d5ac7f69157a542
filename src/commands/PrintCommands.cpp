#include "commands/PrintCommands.h"

#include "common/Helpers.h"
#include "controls/CommandMap.h"
#include "controls/ListView.h"
#include "platform/Failure.h"
#include "platform/Platform.h"
#include "window/FileManagerContext.h"

#include <QCoreApplication>

namespace tq {

namespace {

// Every step after the column count stands alone: a failure skips that step only.
template <typename F> void passOver(F&& step) {
    try {
        step();
    } catch (...) {
    }
}

// Starts a document with the heading that names `path` on the default printer. Without a printer,
// or one that cannot start the document, nothing is printed and the box says so with `missing`: the
// caller leaves its rows as they were, so the files do not look gone.
bool startDocument(FileManagerContext& window, const QString& path, const QString& missing) {
    platform::Printer& printer = window.platform().printer();
    bool started = printer.hasPrinter();
    if (started) {
        try {
            printer.printLine(QCoreApplication::translate("PrintCommands", "    Path Of:  ") +
                              path);
        } catch (const platform::Failure&) {
            started = false;
        }
    }
    if (!started)
        window.platform().ui().messageBox(missing);
    else
        passOver([&] { printer.printLine(QString()); });
    return started;
}

void endDocument(FileManagerContext& window) {
    passOver([&] { window.platform().printer().endDoc(); });
}

void done(FileManagerContext& window) {
    passOver([&] {
        window.platform().ui().messageBox(QCoreApplication::translate("PrintCommands", "Done!!"));
    });
}

} // namespace

void PrintLW(FileManagerContext& window, controls::ListView& list) {
    PrintLW(window, list.items());
}

void PrintLW(FileManagerContext& window, controls::ListModel& rows) {
    if (!startDocument(
            window, AddBackslash(window.location().path()),
            QCoreApplication::translate("PrintCommands",
                                        "No Printer Is Available, The File List Was Not Printed")))
        return;
    // The line holds the row's text only; the further columns are not printed.
    platform::Printer& printer = window.platform().printer();
    const int count = rows.rowCountOf();
    for (int row = 0; row < count; ++row)
        passOver([&] { printer.printLine(rows.cell(row, 0)); });
    endDocument(window);
    passOver([&] { rows.clearRows(); });
    done(window);
}

void printFolderList(FileManagerContext& window) {
    const TreeBranch branch = window.selectedBranch();
    if (branch.lines.isEmpty())
        return;
    const QString path = branch.folder.isEmpty() ? branch.lines.first() : branch.folder;
    if (!startDocument(
            window, path,
            QCoreApplication::translate(
                "PrintCommands", "No Printer Is Available, The Folder List Was Not Printed")))
        return;
    platform::Printer& printer = window.platform().printer();
    for (const QString& line : branch.lines)
        passOver([&] { printer.printLine(line); });
    endDocument(window);
    done(window);
}

void installPrintCommands(CommandMap& commands, FileManagerContext& window) {
    for (const char* name : {"mnuPrintFileList", "mnuPrintFList"})
        commands.wire(QLatin1String(name), [&window] { PrintLW(window, window.rows()); });
    commands.wire(QStringLiteral("mnuPrintFolderList"), [&window] { printFolderList(window); });
}

} // namespace tq
