#pragma once

#include "platform/Printer.h"

#include <memory>

class QPainter;
class QPrinter;

namespace tq::platform {

// The default printer of the desktop's print system (CUPS) through Qt's printer, in the
// application's default font at the printer's resolution; with `pdfFile` given, a PDF file
// stands in for the printer. A document left open is ended when the printer goes.
class LinuxPrinter : public Printer {
public:
    explicit LinuxPrinter(QString pdfFile = QString());
    ~LinuxPrinter() override;

    // True with a default printer configured, or a PDF file standing in for it.
    bool hasPrinter() override;
    // Throws Failure 482 "Printer error" when no printer is configured or it cannot start a job.
    void printLine(const QString& text) override;
    void endDoc() override;

private:
    void beginDoc();

    QString m_pdfFile;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPainter> m_painter;
    qreal m_y = 0;
};

} // namespace tq::platform

// The printer as its module makes it (platform/PrinterModule.h).
extern "C" void tqPrinterModuleMake(const QString& pdfFile,
                                    std::unique_ptr<tq::platform::Printer>& printer);
