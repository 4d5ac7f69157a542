/*
 * Answers open requests from scripted values: the plain form logs and returns one number, and the
 * extended form settles property sheets itself and sends other verbs through the plain form.
 */
#include "support/FakeShell.h"

namespace tq::test {

intptr_t FakeShell::execute(QWidget* owner, const QString& verb, const QString& file,
                            const QString& parameters, const QString& directory, int showCommand) {
    if (beforeOpen)
        beforeOpen(file);
    opened.push_back({owner, verb, file, parameters, directory, showCommand});
    return openResult;
}

bool FakeShell::executeEx(platform::ShellExecuteInfo& info) {
    // Copied before hInstApp is written, so the log keeps the value the caller passed in.
    executedEx.push_back(info);
    if (info.lpVerb.compare(QLatin1String("properties"), Qt::CaseInsensitive) == 0) {
        if (!propertiesResults.empty()) {
            info.hInstApp = propertiesResults.front();
            propertiesResults.pop_front();
        } else if (platform::PropertySheetHost* host = propertySheetHost()) {
            info.hInstApp = host->showPropertySheet(info.lpFile, info.hwnd) ? 42 : 2;
        } else {
            info.hInstApp = 42;
        }
    } else {
        // These requests land in both `executedEx` and `opened`, and pass `beforeOpen` too.
        info.hInstApp = execute(info.hwnd, info.lpVerb, info.lpFile, info.lpParameters,
                                info.lpDirectory, info.nShow);
    }
    // ShellExecute's convention: above 32 is success, so 42 gives true and 2 gives false.
    return info.hInstApp > 32;
}

} // namespace tq::test
