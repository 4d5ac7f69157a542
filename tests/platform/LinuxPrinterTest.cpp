#include "platform/linux/printing/LinuxPrinter.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tq::platform {
namespace {

// The text of a PDF file as pdftotext lays it out; pages end in a form feed. Ligatures the
// font shaped ("fi") come back as their letters.
QString pdfText(const QString& file) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, "-"});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(pdftotext.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC);
}

struct PdfPrinterFixture : ::testing::Test {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("list.pdf"));

    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
};

// One line per call: the heading, an empty line between, then the names, on one page.
TEST_F(PdfPrinterFixture, LinesComeOutAsPrinted) {
    {
        LinuxPrinter printer(file);
        for (const char* line : {"    Path Of:  C:\\Data\\", "", "a.txt", "b.txt"})
            printer.printLine(QLatin1String(line));
        printer.endDoc();
    }
    const QString text = pdfText(file);
    QStringList lines = text.split(u'\n');
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    // The layout shows the gap of two spaces as one.
    for (QString& line : lines)
        line = line.simplified();
    EXPECT_EQ(lines, QStringList({"Path Of: C:\\Data\\", "", "a.txt", "b.txt"})) << text.toStdString();
    EXPECT_EQ(text.count(u'\f'), 1);
}

// Lines that do not fit go on further pages; none is lost or cut, and the order holds.
TEST_F(PdfPrinterFixture, LongListsBreakIntoPages) {
    QStringList names;
    for (int i = 1; i <= 200; ++i)
        names << QStringLiteral("file%1.txt").arg(i, 3, 10, QLatin1Char('0'));
    {
        LinuxPrinter printer(file);
        for (const QString& name : names)
            printer.printLine(name);
        printer.endDoc();
    }
    const QString text = pdfText(file);
    EXPECT_GT(text.count(u'\f'), 1);
    QStringList printed;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\n\f]"))))
        if (!line.trimmed().isEmpty())
            printed << line.trimmed();
    EXPECT_EQ(printed, names);
}

// Ending with nothing printed sends no document; a second document starts afresh.
TEST_F(PdfPrinterFixture, EachDocumentStandsAlone) {
    LinuxPrinter printer(file);
    printer.endDoc();
    EXPECT_FALSE(QFile::exists(file));
    printer.printLine(QStringLiteral("first"));
    printer.endDoc();
    printer.printLine(QStringLiteral("second"));
    printer.endDoc();
    EXPECT_EQ(pdfText(file).trimmed(), QStringLiteral("second"));
}

} // namespace
} // namespace tq::platform
