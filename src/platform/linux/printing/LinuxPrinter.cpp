#include "platform/linux/printing/LinuxPrinter.h"

#include "platform/Failure.h"
#include "platform/PrinterModule.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <type_traits>

namespace tq::platform {

namespace {

constexpr int PrinterError = 482;

Failure printerError() {
    return Failure(PrinterError, QCoreApplication::translate("LinuxPrinter", "Printer error"));
}

} // namespace

LinuxPrinter::LinuxPrinter(QString pdfFile) : m_pdfFile(std::move(pdfFile)) {}

LinuxPrinter::~LinuxPrinter() {
    try {
        endDoc();
    } catch (const Failure&) {
        // Nothing is left to tell at the end of the run.
    }
}

bool LinuxPrinter::hasPrinter() {
    return !m_pdfFile.isEmpty() || !QPrinterInfo::defaultPrinter().isNull();
}

void LinuxPrinter::beginDoc() {
    std::unique_ptr<QPrinter> printer;
    if (m_pdfFile.isEmpty()) {
        // The printer is looked up afresh for each document: the user may have set another
        // default printer since the last one.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            throw printerError();
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(m_pdfFile);
    }
    printer->setDocName(QStringLiteral("Tamsel Quillon"));
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get()))
        throw printerError();
    m_printer = std::move(printer);
    m_painter = std::move(painter);
    m_y = 0;
}

void LinuxPrinter::printLine(const QString& text) {
    if (!m_painter)
        beginDoc();
    const QFontMetricsF metrics(m_painter->font(), m_printer.get());
    // A line that does not fit below the last one starts the next page; the first line of a
    // page always goes on it, however tall.
    if (m_y > 0 && m_y + metrics.height() > m_printer->height()) {
        if (!m_printer->newPage())
            throw printerError();
        m_y = 0;
    }
    if (!text.isEmpty())
        m_painter->drawText(QPointF(0, m_y + metrics.ascent()), text);
    m_y += metrics.lineSpacing();
}

void LinuxPrinter::endDoc() {
    if (!m_painter)
        return;
    const bool sent = m_painter->end();
    m_painter.reset();
    m_printer.reset();
    if (!sent)
        throw printerError();
}

} // namespace tq::platform

extern "C" void tqPrinterModuleMake(const QString& pdfFile,
                                    std::unique_ptr<tq::platform::Printer>& printer) {
    static_assert(std::is_same_v<decltype(&tqPrinterModuleMake), tq::platform::PrinterModuleEntry>);
    printer = std::make_unique<tq::platform::LinuxPrinter>(pdfFile);
}
