/*
 * Collects printed lines into an open document that endDoc files among the finished ones, and
 * notes each format request before returning a preset answer.
 */
#include "support/FakePrinter.h"

#include "platform/Failure.h"

namespace tq::test {

namespace {
platform::Failure noPrinter() {
    return platform::Failure(482, QStringLiteral("Printer error"));
}
} // namespace

void FakePrinter::printLine(const QString& text) {
    if (!installed || failing)
        throw noPrinter();
    pending << text;
}

void FakePrinter::endDoc() {
    if (!installed || failing)
        throw noPrinter();
    // An empty document is not filed, so a second endDoc in a row adds nothing.
    if (pending.isEmpty())
        return;
    documents.push_back(pending);
    pending.clear();
}

uint32_t FakeDiskFormatter::formatDrive(QWidget* owner, uint32_t drive, uint32_t formatId,
                                        uint32_t options) {
    calls.push_back({owner, drive, formatId, options});
    return answer;
}

} // namespace tq::test
