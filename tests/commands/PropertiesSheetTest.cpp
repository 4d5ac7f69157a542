#include "commands/PropertiesSheet.h"
#include "commands/PropertySheets.h"
#include "common/ShellCalls.h"
#include "jobs/InlineExecutor.h"
#include "jobs/ThreadJobRunner.h"
#include "support/FakePlatform.h"
#include "support/InlineJobRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tq {
namespace {

PropertySheetServices services(platform::Platform& p) {
    return {p.shell(), p.fileProperties(), p.files(), p.clock(), p.registry(), p.ui()};
}

// The program's own sheets behind the (fake) shell, as the properties commands reach them.
struct PropertiesSheetTest : ::testing::Test {
    test::FakePlatform p;
    test::InlineJobRunner jobs{p.ui()};
    jobs::InlineExecutor executor;
    PropertySheets sheets{services(p), jobs, executor};

    void SetUp() override {
        p.shell().setPropertySheetHost(&sheets);
        p.fakeRegistry().set(platform::Hive::ClassesRoot, QStringLiteral(".txt"), QString(),
                             QStringLiteral("text/plain"));
        p.fakeRegistry().set(platform::Hive::ClassesRoot, QStringLiteral("text/plain"), QString(),
                             QStringLiteral("plain text document"));
    }
    PropertiesSheet* show(const QString& path, intptr_t expected = 42) {
        EXPECT_EQ(ShowProperties(p.shell(), path, nullptr), expected) << path.toStdString();
        return sheets.openSheets().empty() ? nullptr : sheets.openSheets().back();
    }
    mode_t modeOf(const QString& path) {
        struct stat st {};
        ::stat(p.native(path).c_str(), &st);
        return st.st_mode & 0777;
    }
};

// A file's sheet: name, type from the MIME description, location, size in both forms, times,
// attributes and owner.
TEST_F(PropertiesSheetTest, FileSheetShowsItsFacts) {
    p.makeTree({{QStringLiteral("C:\\Data\\notes.txt"), 1234}});
    p.setModified(QStringLiteral("C:\\Data\\notes.txt"),
                  QDateTime(QDate(2024, 3, 5), QTime(9, 7, 1)));
    PropertiesSheet* sheet = show(QStringLiteral("C:\\Data\\notes.txt"));
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_FALSE(sheet->isModal());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("notes.txt Properties"));
    EXPECT_EQ(sheet->lblName->text(), QStringLiteral("notes.txt"));
    EXPECT_EQ(sheet->lblType->text(), QStringLiteral("plain text document"));
    EXPECT_EQ(sheet->lblLocation->text(), QStringLiteral("C:\\Data"));
    EXPECT_EQ(sheet->lblSize->text(), QStringLiteral("1.21 KB (1,234 bytes)"));
    EXPECT_EQ(sheet->lblModified->text(), QStringLiteral("Tuesday, March 5, 2024, 9:07:01 AM"));
    EXPECT_FALSE(sheet->lblContains->isVisibleTo(sheet));
    EXPECT_TRUE(sheet->chkArchive->isChecked());
    EXPECT_FALSE(sheet->chkHidden->isChecked());
    EXPECT_FALSE(sheet->lblOwner->text().isEmpty());
    EXPECT_EQ(sheet->lblPermissions->text(), QStringLiteral("rw-r--r--"));
}

// A path that names nothing (a missing file, an entry inside an archive) opens no sheet and
// gives 2; without the program's sheets the shell has nothing to show (31).
TEST_F(PropertiesSheetTest, NothingThereOpensNoSheet) {
    p.makeTree({{QStringLiteral("C:\\Data\\a.zip"), 30}});
    for (const char* path : {"C:\\Data\\missing.txt", "C:\\Data\\a.zip\\readme.txt", "Q:\\x"})
        EXPECT_EQ(show(QLatin1String(path), 2), nullptr) << path;
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

// A folder's figures grow while the count runs and end with the whole tree.
TEST_F(PropertiesSheetTest, FolderFiguresGrowWhileCounting) {
    p.makeTree({{QStringLiteral("C:\\Big\\Sub\\x.bin"), 100}});
    for (int i = 0; i < 2500; ++i)
        p.writeFile(QStringLiteral("C:\\Big\\f%1").arg(i), "ab");
    // The inline runner counts while the sheet is being made: read its label at each report.
    QStringList shown;
    jobs.onReport = [&](const jobs::JobProgress&) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<PropertiesSheet*>(w))
                shown << s->lblContains->text();
    };
    PropertiesSheet* sheet = show(QStringLiteral("C:\\Big\\"));
    ASSERT_TRUE(sheet);
    ASSERT_GE(shown.size(), 2);
    EXPECT_NE(shown.front(), shown.back());
    EXPECT_EQ(sheet->lblContains->text(), QStringLiteral("2,501 Files, 1 Folder"));
    EXPECT_EQ(sheet->lblSize->text(), QStringLiteral("4.98 KB (5,100 bytes)"));
    EXPECT_EQ(sheet->lblType->text(), QStringLiteral("File Folder"));
}

// The Recycle Bin's sheet counts the trash's items and their size.
TEST_F(PropertiesSheetTest, RecycleBinShowsItemsAndSize) {
    const std::string trash = p.tempRoot() + "/Trash/files/";
    ::mkdir((trash + "old").c_str(), 0755);
    for (const std::string& file : {trash + "a.txt", trash + "old/b.txt"}) {
        FILE* f = ::fopen(file.c_str(), "w");
        ::fputs("12345", f);
        ::fclose(f);
    }
    PropertiesSheet* sheet = show(QStringLiteral("C:\\Recycled\\"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->lblName->text(), QStringLiteral("Recycle Bin"));
    EXPECT_EQ(sheet->lblContains->text(), QStringLiteral("2 Items (2 Files, 1 Folder)"));
    EXPECT_EQ(sheet->lblSize->text(), QStringLiteral("10 bytes"));
    EXPECT_FALSE(sheet->chkReadOnly->isEnabled());
}

// Read-only clears every write bit and, cleared again, gives the owner's back (Apply keeps the
// sheet open; OK writes and closes).
TEST_F(PropertiesSheetTest, ReadOnlyWritesTheWriteBits) {
    const QString path = QStringLiteral("C:\\Data\\notes.txt");
    p.makeTree({{path, 3}});
    ::chmod(p.native(path).c_str(), 0664);
    PropertiesSheet* sheet = show(path);
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->cmdApply->isEnabled());
    sheet->chkReadOnly->setChecked(true);
    EXPECT_TRUE(sheet->cmdApply->isEnabled());
    sheet->cmdApply->click();
    EXPECT_EQ(modeOf(path), mode_t(0444));
    EXPECT_TRUE(sheet->isVisible());

    sheet->chkReadOnly->setChecked(false);
    sheet->cmdOk->click();
    EXPECT_TRUE(modeOf(path) & S_IWUSR);
    EXPECT_FALSE(modeOf(path) & S_IWOTH);
    EXPECT_TRUE(sheets.openSheets().empty());
}

// Closing a folder's sheet stops its count, which runs off the window's thread.
TEST(PropertiesSheetCount, ClosingTheSheetStopsTheCount) {
    test::FakePlatform p;
    p.makeFolder(QStringLiteral("C:\\Big"));
    for (int d = 0; d < 20; ++d) {
        p.makeFolder(QStringLiteral("C:\\Big\\d%1").arg(d));
        for (int i = 0; i < 100; ++i)
            p.writeFile(QStringLiteral("C:\\Big\\d%1\\f%2").arg(d).arg(i), "x");
    }
    jobs::ThreadJobRunner runner(p.ui());
    jobs::InlineExecutor executor;
    PropertySheets sheets(services(p), runner, executor);
    p.shell().setPropertySheetHost(&sheets);
    QSignalSpy finished(&runner, &jobs::ThreadJobRunner::jobFinished);
    ASSERT_EQ(ShowProperties(p.shell(), QStringLiteral("C:\\Big\\"), nullptr), 42);
    PropertiesSheet* sheet = sheets.openSheets().at(0);
    const jobs::JobHandle count = sheet->countJob();
    ASSERT_TRUE(count.isValid());
    sheet->close();
    EXPECT_TRUE(count.isCancelled());
    ASSERT_TRUE(finished.count() > 0 || finished.wait(20000));
    EXPECT_EQ(runner.runningCount(), 0);
    EXPECT_TRUE(sheets.openSheets().empty());
}

} // namespace
} // namespace tq
