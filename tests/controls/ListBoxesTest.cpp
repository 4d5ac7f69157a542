#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/FileListBox.h"
#include "jobs/InlineExecutor.h"
#include "jobs/ThreadExecutor.h"
#include "platform/Failure.h"
#include "platform/NativeNames.h"
#include "support/FakePlatform.h"
#include "support/VolumeGate.h"
#include "window/ListBoxReads.h"

#include <QSignalSpy>

#include <optional>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    jobs::InlineExecutor executor;
    addDrives(p);
    DriveListBox box(p.drives(), listBoxReads(executor));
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
    jobs::InlineExecutor executor;
    p.makeTree({{"C:\\Data\\Sub\\zeta\\"},
                {"C:\\Data\\Sub\\Alpha\\"},
                {"C:\\Data\\Sub\\.hidden\\"},
                {"C:\\Data\\Sub\\file.txt", 3},
                {"C:\\Data\\Other\\"}});
    DirListBox box(p.files(), listBoxReads(executor));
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
    jobs::InlineExecutor executor;
    p.makeTree({{"C:\\Pics\\b.JPG", 1},
                {"C:\\Pics\\a.bmp", 1},
                {"C:\\Pics\\notes.txt", 1},
                {"C:\\Pics\\README", 1},
                {"C:\\Pics\\.secret.bmp", 1},
                {"C:\\Pics\\Sub.bmp\\"}});
    FileListBox box(p.files(), listBoxReads(executor));
    box.setPath("C:\\Pics\\");
    EXPECT_EQ(box.names(), (QStringList{"a.bmp", "b.JPG", "notes.txt", "README"}));
    QSignalSpy spy(&box, &FileListBox::patternChanged);
    box.setPattern("*.bmp;*.jpg");
    EXPECT_EQ(box.names(), (QStringList{"a.bmp", "b.JPG"}));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(box.setFileName("B.jpg"));
    EXPECT_EQ(box.fileName(), "b.JPG");
}

// A name that is not UTF-8 (a Latin-1 byte) is listed and matched like any other; the pattern's
// "?" stands for the byte.
TEST(FileListBox, ListsAndMatchesANameThatIsNotUtf8) {
    test::FakePlatform p;
    jobs::InlineExecutor executor;
    p.makeTree({{"C:\\Pics\\ok.txt", 1}});
    const std::string bad = p.native(QStringLiteral("C:\\Pics")) + "/caf\xe9.txt";
    ::close(::open(bad.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    const QString badName = platform::decodeName("caf\xe9.txt");
    FileListBox box(p.files(), listBoxReads(executor));
    box.setPath("C:\\Pics\\");
    const struct {
        const char* pattern;
        QStringList names;
    } cases[] = {
        {"*.*", {badName, "ok.txt"}},
        {"*.txt", {badName, "ok.txt"}},
        {"caf?.txt", {badName}},
        {"*.bmp", {}},
    };
    for (const auto& c : cases) {
        box.setPattern(c.pattern);
        EXPECT_EQ(box.names(), c.names) << c.pattern;
    }
    box.setPattern("*.*");
    EXPECT_TRUE(box.setFileName(badName));
    EXPECT_EQ(box.fileName(), badName);
    ::unlink(bad.c_str()); // beyond the temporary folder's own clean-up
}

// E: holds "Pics" and stays silent (its label and every folder read) until the gate opens; the
// lists ask the volumes through the thread executor, as over real volumes.
struct StalledDriveE : ::testing::Test {
    void SetUp() override {
        addDrives(p);
        p.makeTree({{"E:\\Pics\\a.jpg", 1}, {"E:\\Pics\\Sub\\"}, {"C:\\Data\\Old\\"}});
        p.fakeDrives().beforeVolumeQuery = [this](const QString& root) {
            if (root.startsWith(u'E'))
                gate->wait();
        };
        p.stallFolderReads([this](const QString& folder) {
            if (folder.startsWith(u'E'))
                gate->wait();
        });
    }
    void TearDown() override {
        gate->open();
        executor.waitUntilNoneRunning();
    }
    // E: falls silent again, once every call on it has come back.
    void stallAgain() {
        executor.waitUntilNoneRunning();
        gate = std::make_unique<test::VolumeGate>();
    }
    // A read of a healthy volume may still miss the moment on a busy machine: waits for it.
    template <class Box> void settle(Box& box) {
        EXPECT_TRUE(test::runEventsUntil([&] { return !box.reading(); }));
    }

    std::unique_ptr<test::VolumeGate> gate = std::make_unique<test::VolumeGate>();
    test::FakePlatform p;
    jobs::ThreadExecutor executor;
};

// The silent drive is listed with its letter at once and gains its label when it answers.
TEST_F(StalledDriveE, DriveListFillsInALateLabel) {
    DriveListBox box(p.drives(), listBoxReads(executor));
    EXPECT_EQ(box.itemText(2), "e:");
    EXPECT_EQ(box.driveRoot(), "C:\\");
    gate->open();
    EXPECT_TRUE(test::runEventsUntil([&] { return box.itemText(2) == "e: [DATA]"; }));
    EXPECT_EQ(box.itemText(1), "c: [SYSTEM]");
    EXPECT_EQ(box.drive(), "c: [SYSTEM]");
}

// A folder that answers late: the call returns at once, the list stays as it was (greyed)
// and shows the folder when it comes, with pathChanged, then `shown`.
TEST_F(StalledDriveE, FolderListShowsALateFolderWhenItComes) {
    DirListBox box(p.files(), listBoxReads(executor));
    if (!box.setPath("C:\\Data"))
        settle(box);
    QSignalSpy spy(&box, &DirListBox::pathChanged);
    QStringList events;
    QObject::connect(&box, &DirListBox::pathChanged, [&] { events << "changed " + box.path(); });
    EXPECT_FALSE(
        box.setPath("E:\\Pics", {.shown = [&] { events << "shown"; },
                                 .failed = [&](const platform::Failure&) { events << "failed"; }}));
    EXPECT_EQ(box.path(), "C:\\Data");
    EXPECT_EQ(box.entryPath(2), "C:\\Data\\Old");
    EXPECT_FALSE(box.isEnabled());
    gate->open();
    EXPECT_TRUE(test::runEventsUntil([&] { return !events.isEmpty(); }));
    EXPECT_EQ(events, (QStringList{"changed E:\\Pics", "shown"}));
    EXPECT_EQ(box.entryPath(2), "E:\\Pics\\Sub");
    EXPECT_TRUE(box.isEnabled());
}

// A late failure reaches `failed` and leaves the list as it was.
TEST_F(StalledDriveE, FolderListReportsALateFailure) {
    DirListBox box(p.files(), listBoxReads(executor));
    if (!box.setPath("C:\\Data"))
        settle(box);
    std::optional<int> failedWith;
    EXPECT_FALSE(box.setPath(
        "E:\\Nowhere",
        {.shown = {}, .failed = [&](const platform::Failure& f) { failedWith = f.code; }}));
    gate->open();
    EXPECT_TRUE(test::runEventsUntil([&] { return failedWith.has_value(); }));
    EXPECT_EQ(*failedWith, platform::errors::PathNotFound);
    EXPECT_EQ(box.path(), "C:\\Data");
    EXPECT_TRUE(box.isEnabled());
}

// Choosing another folder while one is on its way abandons it: its answer is dropped.
TEST_F(StalledDriveE, FolderListDropsAnAbandonedRead) {
    DirListBox box(p.files(), listBoxReads(executor));
    bool shown = false;
    EXPECT_FALSE(box.setPath("E:\\Pics", {.shown = [&] { shown = true; }, .failed = {}}));
    if (!box.setPath("C:\\"))
        settle(box);
    EXPECT_TRUE(box.isEnabled());
    gate->open();
    executor.waitUntilNoneRunning();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shown);
    EXPECT_EQ(box.path(), "C:\\");
}

// A file list read that answers late fills in as a read in time would, keeping the chosen
// file, and marks that refill so a dialog can tell it from the user's clicks.
TEST_F(StalledDriveE, FileListFillsInLate) {
    FileListBox box(p.files(), listBoxReads(executor));
    if (!box.setPath("C:\\Data"))
        settle(box);
    QStringList events;
    QObject::connect(&box, &QListWidget::currentItemChanged, [&](QListWidgetItem* item) {
        if (item)
            events << item->text() + (box.fillingLate() ? " (late)" : "");
    });
    EXPECT_FALSE(box.setPath("E:\\Pics", {.shown = [&] { events << "shown"; }, .failed = {}}));
    EXPECT_TRUE(box.names().isEmpty());
    EXPECT_FALSE(box.isEnabled());
    gate->open();
    EXPECT_TRUE(test::runEventsUntil([&] { return events.contains("shown"); }));
    EXPECT_EQ(box.names(), QStringList{"a.jpg"});
    EXPECT_EQ(box.path(), "E:\\Pics");
    EXPECT_TRUE(box.isEnabled());
    box.setFileName("a.jpg");
    stallAgain();
    EXPECT_FALSE(box.setPath("E:\\Pics"));
    gate->open();
    EXPECT_TRUE(test::runEventsUntil([&] { return !box.reading(); }));
    EXPECT_EQ(events, (QStringList{"shown", "a.jpg", "a.jpg (late)"}));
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
