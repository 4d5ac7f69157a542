#include "platform/linux/ModulePrinter.h"
#include "platform/Failure.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tq::platform;

// The printer's module loads from where the build made it and the calls reach its printer: a
// PDF file standing in for the printer gets the document.
TEST(ModulePrinter, LoadsThePrinterAndCallsThrough) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("list.pdf"));
    const auto printer = modulePrinter(printerModulePaths(), file);
    ASSERT_TRUE(printer->hasPrinter());
    printer->printLine(QStringLiteral("a.txt"));
    printer->endDoc();
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

// A module that is not there leaves no printer: the print commands say so, nothing crashes.
TEST(ModulePrinter, AMissingModuleIsNoPrinter) {
    const auto printer = modulePrinter({"/nonexistent/tamsel-quillon-print.so"},
                                       QStringLiteral("/nonexistent/list.pdf"));
    EXPECT_FALSE(printer->hasPrinter());
    try {
        printer->printLine(QStringLiteral("a.txt"));
        FAIL() << "printed without a printer";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.code, 482);
    }
    printer->endDoc();
}
