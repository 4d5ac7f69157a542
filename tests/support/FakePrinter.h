#pragma once

#include "platform/DiskFormatter.h"
#include "platform/Printer.h"

#include <QStringList>

#include <vector>

namespace tq::test {

// A default printer that keeps what it was given: the lines of the open document and the
// documents ended. Without `installed` every call fails as with no printer configured; with
// `failing` the printer is there but every call fails (it cannot start a job).
class FakePrinter : public platform::Printer {
public:
    bool hasPrinter() override { return installed; }
    void printLine(const QString& text) override;
    void endDoc() override;

    bool installed = true;
    bool failing = false;
    QStringList pending;                // lines of the document not yet ended
    std::vector<QStringList> documents; // the documents sent to the spooler, in order
};

// Records the format dialogs asked for instead of showing one.
class FakeDiskFormatter : public platform::DiskFormatter {
public:
    struct Call {
        QWidget* owner;
        uint32_t drive;
        uint32_t formatId;
        uint32_t options;
    };
    uint32_t formatDrive(QWidget* owner, uint32_t drive, uint32_t formatId,
                         uint32_t options) override;

    std::vector<Call> calls;
    uint32_t answer = platform::shfmt::Cancel;
};

} // namespace tq::test
