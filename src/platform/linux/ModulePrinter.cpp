/*
 * Puts a Printer in front of one that lives in a loadable module. Calls to hasPrinter() and
 * printLine() load the module on first need and are then forwarded to the printer its entry
 * function made.
 */
#include "platform/linux/ModulePrinter.h"

#include "platform/Failure.h"
#include "platform/PrinterModule.h"
#include "platform/linux/ModuleLoader.h"

#include <QCoreApplication>

namespace tq::platform {

namespace {

class ModulePrinter : public Printer {
public:
    ModulePrinter(std::vector<std::string> paths, QString pdfFile)
        : m_paths(std::move(paths)), m_pdfFile(std::move(pdfFile)) {}

    bool hasPrinter() override { return printer() && m_printer->hasPrinter(); }
    void printLine(const QString& text) override {
        if (!printer())
            throw Failure(482, QCoreApplication::translate("LinuxPrinter", "Printer error"));
        m_printer->printLine(text);
    }
    // Tests m_printer directly instead of calling printer(), so ending a document that was never
    // begun does not load the module.
    void endDoc() override {
        if (m_printer)
            m_printer->endDoc();
    }

private:
    // The module's printer, made on the first call (the window's thread is the only caller).
    Printer* printer() {
        if (!m_loaded) {
            // Set before the attempt, so a failed load is not tried again on later calls.
            m_loaded = true;
            std::string failure;
            if (void* entry = loadModuleEntry(m_paths, printerModuleEntryName, failure))
                reinterpret_cast<PrinterModuleEntry>(entry)(m_pdfFile, m_printer);
        }
        return m_printer.get();
    }

    std::vector<std::string> m_paths;
    QString m_pdfFile;
    bool m_loaded = false;
    // Its code, destructor included, is in the module, so destroying it relies on the module
    // staying loaded.
    std::unique_ptr<Printer> m_printer;
};

} // namespace

std::unique_ptr<Printer> modulePrinter(std::vector<std::string> paths, QString pdfFile) {
    return std::make_unique<ModulePrinter>(std::move(paths), std::move(pdfFile));
}

std::vector<std::string> printerModulePaths() {
    return {programFolder() + TQ_PRINTER_MODULE_INSTALLED, TQ_PRINTER_MODULE_BUILT};
}

} // namespace tq::platform
