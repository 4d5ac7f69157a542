#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/FileListBox.h"
#include "platform/Failure.h"
#include "support/FakePlatform.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tq::controls {
namespace {

// C: from the fake platform, A: removable without medium, E: a second fixed drive labelled DATA.
void addDrives(test::FakePlatform& p) {
    test::FakeDrive c = *p.fakeDrives().drive(u'C');
    const std::string e = p.tempRoot() + "/E";
    ::mkdir(e.c_str(), 0755);
    test::FakeDrive a{u'A', "", platform::drivetype::Removable, {}, {}};
    test::FakeDrive data{u'E', e, platform::drivetype::Fixed, {}, {}};
    data.volume.label = QStringLiteral("DATA");
    p.fakeDrives().setDrives({a, c, data}, p.fakeDrives().map()->recycledFolder());
}

TEST(DriveListBox, ListsLettersWithLabelsAndSignalsChanges) {
    test::FakePlatform p;
    addDrives(p);
    DriveListBox box(p);
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    EXPECT_EQ(texts, (QStringList{"a:", "c: [SYSTEM]", "e: [DATA]"}));
    EXPECT_EQ(box.drive(), "c: [SYSTEM]");
    EXPECT_EQ(box.driveRoot(), "C:\\");

    QSignalSpy spy(&box, &DriveListBox::driveChanged);
    EXPECT_TRUE(box.setDrive("E:\\Some\\Folder"));
    EXPECT_TRUE(box.setDrive("e:"));
    EXPECT_FALSE(box.setDrive("Q:"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "e: [DATA]");
    EXPECT_EQ(box.driveRoot(), "E:\\");
}

TEST(DirListBox, ShowsOpenFoldersDownToThePathThenSubfolders) {
    test::FakePlatform p;
    p.makeTree({{"C:\\Data\\Sub\\zeta\\"},
                {"C:\\Data\\Sub\\Alpha\\"},
                {"C:\\Data\\Sub\\.hidden\\"},
                {"C:\\Data\\Sub\\file.txt", 3},
                {"C:\\Data\\Other\\"}});
    DirListBox box(p);
    QSignalSpy spy(&box, &DirListBox::pathChanged);
    box.setPath("c:\\Data\\Sub\\");
    EXPECT_EQ(box.path(), "C:\\Data\\Sub");
    ASSERT_EQ(box.count(), 5);
    EXPECT_EQ(box.openCount(), 3);
    const QStringList paths{box.entryPath(0), box.entryPath(1), box.entryPath(2), box.entryPath(3),
                            box.entryPath(4)};
    EXPECT_EQ(paths, (QStringList{"C:\\", "C:\\Data", "C:\\Data\\Sub", "C:\\Data\\Sub\\Alpha",
                                  "C:\\Data\\Sub\\zeta"}));
    EXPECT_EQ(box.currentRow(), 2);
    EXPECT_EQ(spy.count(), 1);

    // Setting the same folder again signals nothing; opening an entry moves there.
    box.setPath("C:\\Data\\Sub\\");
    EXPECT_EQ(spy.count(), 1);
    emit box.itemActivated(box.item(1));
    EXPECT_EQ(box.path(), "C:\\Data");
    EXPECT_EQ(spy.count(), 2);
    box.setPath("C:");
    EXPECT_EQ(box.path(), "C:\\");
    EXPECT_EQ(box.entryPath(1), "C:\\Data");

    // A folder that is not there leaves the list as it was.
    EXPECT_THROW(box.setPath("C:\\Nowhere"), platform::Failure);
    EXPECT_EQ(box.path(), "C:\\");
}

TEST(FileListBox, FiltersByPatternList) {
    test::FakePlatform p;
    p.makeTree({{"C:\\Pics\\b.JPG", 1},
                {"C:\\Pics\\a.bmp", 1},
                {"C:\\Pics\\notes.txt", 1},
                {"C:\\Pics\\README", 1},
                {"C:\\Pics\\.secret.bmp", 1},
                {"C:\\Pics\\Sub.bmp\\"}});
    FileListBox box(p);
    box.setPath("C:\\Pics\\");
    EXPECT_EQ(box.names(), (QStringList{"a.bmp", "b.JPG", "notes.txt", "README"}));
    QSignalSpy spy(&box, &FileListBox::patternChanged);
    box.setPattern("*.bmp;*.jpg");
    EXPECT_EQ(box.names(), (QStringList{"a.bmp", "b.JPG"}));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(box.setFileName("B.jpg"));
    EXPECT_EQ(box.fileName(), "b.JPG");
}

TEST(FileListBox, PatternTable) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.*", "README", true},       {"*.*", "a.b.c", true},        {"*.bmp", "x.BMP", true},
        {"*.bmp", "x.bmpx", false},    {"?.txt", "a.txt", true},      {"?.txt", "ab.txt", false},
        {"read*.*", "readme", true},   {"*.zip; *.gz", "a.gz", true}, {"a+b.txt", "a+b.txt", true},
        {"a+b.txt", "aab.txt", false}, {"", "anything", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileListBox::matches(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

} // namespace
} // namespace tq::controls
