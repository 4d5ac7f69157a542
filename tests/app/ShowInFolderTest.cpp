#include "app/ShowInFolder.h"
#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "support/FakePlatform.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace tq {
namespace {

class ShowInFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.makeTree({{"C:\\Data\\a.txt", 1}, {"C:\\Data\\b.txt", 2}, {"C:\\Other\\c.txt"}});
        platform.makeFolder(QStringLiteral("C:\\Caf") + QChar(0xDCE9)); // native "Caf\xE9"
        platform.writeFile(QStringLiteral("C:\\Caf") + QChar(0xDCE9) + QStringLiteral("\\d.txt"));
    }
    // Qt's own folder removal passes over names that are not UTF-8.
    void TearDown() override {
        platform.files().deleteFile(QStringLiteral("C:\\Caf") + QChar(0xDCE9) +
                                    QStringLiteral("\\d.txt"));
        platform.files().removeFolder(QStringLiteral("C:\\Caf") + QChar(0xDCE9));
    }
    QString url(const QString& path) {
        const QByteArray native = QByteArray::fromStdString(platform.native(path));
        return QStringLiteral("file://") + QString::fromLatin1(native.toPercentEncoding("/"));
    }

    test::FakePlatform platform;
    frmFileManager window{platform};
    ShowInFolder requests{window};
};

// "Show in folder": the first URI that names a local place wins; a file is selected in its
// folder, a folder is listed; names that are not UTF-8 arrive whole through their bytes.
TEST_F(ShowInFolderTest, ShowsTheItemInItsFolder) {
    const QString cafe = QStringLiteral("C:\\Caf") + QChar(0xDCE9);
    const struct {
        QStringList uris;
        QString folder;
        QString selected;
    } cases[] = {
        {{url("C:\\Data\\b.txt")}, QStringLiteral("C:\\Data\\"), QStringLiteral("b.txt")},
        {{QStringLiteral("https://example.org/x"), url("C:\\Other\\c.txt"), url("C:\\Data")},
         QStringLiteral("C:\\Other\\"),
         QStringLiteral("c.txt")},
        {{url("C:\\Data")}, QStringLiteral("C:\\Data\\"), QString()},
        {{url(cafe + "\\d.txt")}, cafe + u'\\', QStringLiteral("d.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uris.join(u' ').toStdString());
        requests.showItems(c.uris, QString());
        EXPECT_EQ(window.CurrentFolder(), c.folder);
        EXPECT_EQ(window.selectedRowText(), c.selected);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Tamsel Quillon   --->  ") + c.folder);
        EXPECT_TRUE(window.isVisible());
    }
    requests.showFolders({url("C:\\Other")}, QString());
    EXPECT_EQ(window.CurrentFolder(), QStringLiteral("C:\\Other\\"));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// Nothing usable changes nothing; a folder that is gone is reported as a listing failure.
TEST_F(ShowInFolderTest, NothingToShow) {
    const QString before = window.CurrentFolder();
    requests.showItems({QStringLiteral("smb://server/share/x"), QString()}, QString());
    EXPECT_EQ(window.CurrentFolder(), before);
    EXPECT_TRUE(platform.fakeUi().messages.empty());

    requests.showFolders({url("C:\\Gone")}, QString());
    ASSERT_EQ(platform.fakeUi().messages.size(), 1u);
    EXPECT_EQ(platform.fakeUi().messages[0].title, QStringLiteral("frmFileManager.ShowLocation"));
    EXPECT_EQ(window.CurrentFolder(), before); // the list shows what it showed
    EXPECT_FALSE(window.ListView1->isHidden());
}

// Properties: the file's sheet after selecting it, or the folder's own.
TEST_F(ShowInFolderTest, PropertiesOfAFileOrAFolder) {
    requests.showItemProperties({url("C:\\Data\\a.txt")}, QString());
    requests.showItemProperties({url("C:\\Other")}, QString());
    const auto& sheets = platform.fakeShell().executedEx;
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].lpVerb, QStringLiteral("properties"));
    EXPECT_EQ(sheets[0].lpFile, QStringLiteral("C:\\Data\\a.txt"));
    EXPECT_EQ(sheets[1].lpFile, QStringLiteral("C:\\Other\\"));
}

} // namespace
} // namespace tq
