#include "commands/RenameCommands.h"
#include "commands/frmMoveFile.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/ListView.h"
#include "jobs/ThreadExecutor.h"
#include "support/VolumeGate.h"
#include "support/context/FakeFileManagerContext.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace tq {
namespace {

using platform::MsgButtons;
using platform::MsgResult;

struct RenameFixture : ::testing::Test {
    test::FakePlatform p;
    test::FakeFileManagerContext ctx{p};
    // The Move File dialog is driven by the test instead of running modally.
    std::function<void(frmMoveFile&)> drive;
    std::vector<QString> labels;

    void SetUp() override {
        installRenameCommands(ctx.commands(), ctx, [this](QDialog& dialog) {
            auto& form = static_cast<frmMoveFile&>(dialog);
            labels.push_back(form.lblCaption->text());
            drive(form);
        });
        p.makeTree(
            {{"C:\\Data\\a.txt", 1}, {"C:\\Data\\Old\\"}, {"C:\\Temp\\"}, {"C:\\top.txt", 1}});
    }
};

// Renaming joins folder and names with exactly one backslash, at a drive's root too.
TEST_F(RenameFixture, RenameFileJoinsWithOneBackslash) {
    struct Case {
        const char* folder;
        const char* from;
        const char* to;
    } cases[] = {{"C:\\Data\\", "a.txt", "b.txt"}, {"C:\\", "top.txt", "TOP.md"}};
    for (const char* item : {"mnuRename", "mnuRenameFile"}) {
        for (const Case& c : cases) {
            ctx.showFolder(c.folder, c.from);
            p.fakeUi().inputAnswers = {QString(c.to)};
            const int refreshes = ctx.refreshCount;
            ctx.choose(item);
            EXPECT_EQ(p.fakeUi().inputPrompts.back(),
                      QStringLiteral("Enter The New Name For ") + c.from + ":");
            EXPECT_TRUE(p.files().exists(QString(c.folder) + c.to)) << item << c.to;
            EXPECT_FALSE(p.files().exists(QString(c.folder) + c.from));
            EXPECT_EQ(ctx.refreshCount, refreshes + 1);
            p.files().rename(QString(c.folder) + c.to, QString(c.folder) + c.from); // back
        }
    }
}

// The renamed file stays the list's selected row, under its new name, so the keys and the
// commands that follow act on it and not on the list's first row.
TEST_F(RenameFixture, TheRenamedFileStaysSelected) {
    p.makeTree({{"C:\\Data\\0.txt", 1}});
    ctx.showFolder("C:\\Data\\", "a.txt");
    p.fakeUi().inputAnswers = {QStringLiteral("z.txt")};
    ctx.choose("mnuRename");
    ASSERT_TRUE(p.files().exists(QStringLiteral("C:\\Data\\z.txt")));
    EXPECT_EQ(ctx.selectedRowText(), QStringLiteral("z.txt"));
}

// The boxes start with the current name (the file's, the folder's own), for the user to edit;
// keeping it as it is renames nothing and reports nothing.
TEST_F(RenameFixture, RenameBoxesStartWithTheCurrentName) {
    const struct {
        const char* item;
        const char* folder;
        const char* row;
        const char* name;
    } cases[] = {{"mnuRename", "C:\\Data\\", "a.txt", "a.txt"},
                 {"mnuRRenameFolder", "C:\\Data\\Old\\", "", "Old"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ctx.showFolder(c.folder, c.row);
        p.fakeUi().inputAnswers = {QString::fromLatin1(c.name)};
        const int refreshes = ctx.refreshCount;
        ctx.choose(c.item);
        EXPECT_EQ(p.fakeUi().inputDefaults.back(), QLatin1String(c.name));
        EXPECT_TRUE(p.fakeUi().messages.empty());
        EXPECT_EQ(ctx.refreshCount, refreshes);
    }
    EXPECT_TRUE(p.files().exists("C:\\Data\\a.txt"));
    EXPECT_TRUE(p.files().exists("C:\\Data\\Old"));
}

// Cancel, an empty answer, a name that exists or holds a separator: nothing changes; the
// refusals are reported under the command's name.
TEST_F(RenameFixture, RenameRefusals) {
    p.writeFile("C:\\Data\\taken.txt", "t");
    struct Case {
        std::optional<QString> answer;
        QString error; // empty: no message
    } cases[] = {{std::nullopt, ""},
                 {QString(""), ""},
                 {QString("taken.txt"), "Error: 58. File already exists"},
                 {QString("..\\x.txt"), "Error: 52. Bad file name or number"},
                 {QString("sub/x.txt"), "Error: 52. Bad file name or number"},
                 {QString(".."), "Error: 52. Bad file name or number"},
                 {QString("."), "Error: 52. Bad file name or number"},
                 {QString(256, u'n'), "Error: 52. Bad file name or number"}};
    for (const Case& c : cases) {
        ctx.showFolder("C:\\Data\\", "a.txt");
        p.fakeUi().messages.clear();
        p.fakeUi().inputAnswers = {c.answer};
        const int refreshes = ctx.refreshCount;
        ctx.choose("mnuRename");
        EXPECT_TRUE(p.files().exists("C:\\Data\\a.txt"));
        EXPECT_EQ(ctx.refreshCount, refreshes);
        if (c.error.isEmpty()) {
            EXPECT_TRUE(p.fakeUi().messages.empty());
        } else {
            ASSERT_EQ(p.fakeUi().messages.size(), 1u);
            EXPECT_EQ(p.fakeUi().messages[0].text, c.error);
            EXPECT_EQ(p.fakeUi().messages[0].title, "frmFileManager.mnuRename_Click");
        }
    }
    EXPECT_EQ(p.fakeUi().messages.size(), 1u);
}

// A new folder's name passes Rename's check: one that would create the folder elsewhere (up
// the tree, in a subfolder, the folder itself) or cannot be a name is reported with 52 and
// nothing is created anywhere; the longest name there can be is made.
TEST_F(RenameFixture, NewFolderRefusesWhatIsNotOneName) {
    p.makeTree({{"C:\\Data\\Old\\Sub\\"}});
    // Every path under the drive's root (the folder two levels up included).
    auto tree = [this] {
        std::set<std::string> paths;
        for (const auto& e : std::filesystem::recursive_directory_iterator(p.native("C:\\")))
            paths.insert(e.path().string());
        return paths;
    };
    const auto before = tree();
    for (const QString& answer :
         {QString("..\\..\\p5_escape_dir"), QString("../up"), QString("Sub\\in"), QString("Sub/in"),
          QString(".."), QString("."), QString(256, u'n')}) {
        ctx.showFolder("C:\\Data\\Old\\");
        p.fakeUi().messages.clear();
        p.fakeUi().inputAnswers = {answer};
        ctx.choose("mnuFolder");
        ASSERT_EQ(p.fakeUi().messages.size(), 1u) << answer.toStdString();
        EXPECT_EQ(p.fakeUi().messages[0].text, "Error: 52. Bad file name or number");
        EXPECT_EQ(p.fakeUi().messages[0].title, "frmFileManager.mnuFolder_Click");
    }
    EXPECT_FALSE(p.files().exists("C:\\p5_escape_dir"));
    EXPECT_EQ(tree(), before);

    p.fakeUi().messages.clear();
    p.fakeUi().inputAnswers = {QString(255, u'n')};
    ctx.choose("mnuCreateDir");
    EXPECT_TRUE(p.fakeUi().messages.empty());
    EXPECT_TRUE(p.files().stat("C:\\Data\\Old\\" + QString(255, u'n')).isFolder());
}

// The window stays in the renamed folder, under its new name: the old one names nothing.
TEST_F(RenameFixture, RenameFolderRenamesWithinItsParentAndGoesToTheNewName) {
    ctx.showFolder("C:\\Data\\Old\\");
    p.fakeUi().inputAnswers = {QString("New")};
    ctx.choose("mnuRRenameFolder");
    EXPECT_EQ(p.fakeUi().inputPrompts.back(), "Enter The New Name For C:\\Data\\Old\\");
    EXPECT_TRUE(p.files().exists("C:\\Data\\New"));
    EXPECT_FALSE(p.files().exists("C:\\Data\\Old"));
    EXPECT_EQ(ctx.current, "C:\\Data\\New\\");
    EXPECT_EQ(ctx.refreshCount, 0);

    // A drive's root has no parent: refused and reported.
    ctx.showFolder("C:\\");
    p.fakeUi().inputAnswers = {QString("Other")};
    ctx.choose("mnuRRenameFolder");
    ASSERT_EQ(p.fakeUi().messages.size(), 1u);
    EXPECT_EQ(p.fakeUi().messages[0].title, "frmFileManager.mnuRRenameFolder_Click");
}

TEST_F(RenameFixture, NewFolderIsCreatedSilently) {
    ctx.showFolder("C:\\Data\\");
    for (const char* item : {"mnuFolder", "mnuCreateDir"}) {
        p.fakeUi().inputAnswers = {QString(item) + "Made", QString("Old")};
        ctx.choose(item);
        ctx.choose(item); // exists: refused without a word
        EXPECT_EQ(p.fakeUi().inputPrompts.back(), "Type the name of the new folder");
        EXPECT_TRUE(p.files().stat(QString("C:\\Data\\") + item + "Made").isFolder());
    }
    EXPECT_TRUE(p.fakeUi().messages.empty());
    EXPECT_EQ(ctx.refreshCount, 0);
}

// The dialog's texts, the question, the move on Yes with one backslash (also at a drive's
// root), and a refresh after either answer.
TEST_F(RenameFixture, MoveFileDialog) {
    struct Case {
        const char* target;
        MsgResult answer;
        const char* label;
        const char* question;
        const char* movedTo; // empty: not moved
    } cases[] = {
        {"C:\\Temp", MsgResult::No, "Move File: C:\\Data\\a.txt To Directory: C:\\Temp\\a.txt",
         "Are You Sure You Want To Move File: C:\\Data\\a.txt  TO  C:\\Temp", ""},
        {"C:\\Temp", MsgResult::Yes, "Move File: C:\\Data\\a.txt To Directory: C:\\Temp\\a.txt",
         "Are You Sure You Want To Move File: C:\\Data\\a.txt  TO  C:\\Temp", "C:\\Temp\\a.txt"},
        {"C:\\", MsgResult::Yes, "Move File: C:\\Data\\a.txt To Directory: C:\\a.txt",
         "Are You Sure You Want To Move File: C:\\Data\\a.txt  TO  C:\\", "C:\\a.txt"},
    };
    for (const Case& c : cases) {
        for (const char* moved : {"C:\\Temp\\a.txt", "C:\\a.txt"})
            if (p.files().exists(moved))
                p.files().moveFile(moved, "C:\\Data\\a.txt");
        ctx.showFolder("C:\\Data\\", "a.txt");
        p.fakeUi().messages.clear();
        p.fakeUi().messageAnswers = {c.answer};
        QString label;
        drive = [&](frmMoveFile& form) {
            form.Dir1->setPath("C:\\Data");
            form.Dir1->setPath(c.target);
            label = form.lblCaption->text();
            form.cmdOk_Click();
        };
        const int refreshes = ctx.refreshCount;
        ctx.choose("mnuMoveTo");
        EXPECT_EQ(labels.back(), "Move File: C:\\Data\\a.txt To Directory:");
        EXPECT_EQ(label, c.label);
        ASSERT_EQ(p.fakeUi().messages.size(), 1u);
        EXPECT_EQ(p.fakeUi().messages[0].text, c.question);
        EXPECT_EQ(p.fakeUi().messages[0].title, "Move File");
        EXPECT_EQ(p.fakeUi().messages[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(p.files().exists("C:\\Data\\a.txt"), QString(c.movedTo).isEmpty());
        if (*c.movedTo) {
            EXPECT_TRUE(p.files().exists(c.movedTo));
        }
        EXPECT_EQ(ctx.refreshCount, refreshes + 1);
    }
}

// Ticked files move together: the texts count them, one question, each lands in the folder.
TEST_F(RenameFixture, MoveFileMovesTheTickedFiles) {
    p.writeFile("C:\\Data\\b.txt", "b");
    ctx.list.setCheckBoxes(true);
    ctx.showFolder("C:\\Data\\", "a.txt");
    QStringList ticked;
    for (int row = 0; row < ctx.list.items().rowCountOf(); ++row)
        if (ctx.list.items().cell(row, 0) == "a.txt" || ctx.list.items().cell(row, 0) == "b.txt") {
            ctx.list.items().setChecked(row, true);
            ticked << ctx.list.items().cell(row, 0);
        }
    ASSERT_EQ(ticked.size(), 2);
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    QString label;
    drive = [&](frmMoveFile& form) {
        form.Dir1->setPath("C:\\Data");
        form.Dir1->setPath("C:\\Temp");
        label = form.lblCaption->text();
        form.cmdOk_Click();
    };
    ctx.choose("mnuMoveTo");
    EXPECT_EQ(labels.back(), "Move These 2 Files To Directory:");
    EXPECT_EQ(label, "Move These 2 Files To Directory: C:\\Temp\\");
    ASSERT_EQ(p.fakeUi().messages.size(), 1u);
    EXPECT_EQ(p.fakeUi().messages[0].text,
              "Are You Sure You Want To Move These 2 Files  TO  C:\\Temp");
    for (const char* name : {"a.txt", "b.txt"}) {
        EXPECT_FALSE(p.files().exists(QStringLiteral("C:\\Data\\") + QLatin1String(name)));
        EXPECT_TRUE(p.files().exists(QStringLiteral("C:\\Temp\\") + QLatin1String(name)));
    }
}

// The lists start at the process's current folder; a drive without medium says so and the
// drive list goes back; a name taken at the target asks what to do, and Skip moves nothing.
TEST_F(RenameFixture, MoveFileDialogDrivesAndRefusals) {
    std::vector<test::FakeDrive> drives{*p.fakeDrives().drive(u'C')};
    drives.push_back(test::FakeDrive{u'A', "", platform::drivetype::Removable, {}, {}});
    p.fakeDrives().setDrives(drives, p.fakeDrives().map()->recycledFolder());
    p.writeFile("C:\\Temp\\a.txt", "other");
    ctx.showFolder("C:\\Data\\", "a.txt");
    drive = [&](frmMoveFile& form) {
        EXPECT_EQ(form.Dir1->path(), p.files().currentDirectory().chopped(
                                         p.files().currentDirectory().size() > 3 ? 1 : 0));
        form.Dir1->setPath("C:\\Temp");
        form.Drive1->setDrive("A:");
        EXPECT_EQ(form.Drive1->driveRoot(), "C:\\");
        EXPECT_EQ(form.Dir1->path(), "C:\\Temp");
        p.fakeUi().messageAnswers = {MsgResult::Yes};
        form.cmdOk_Click();
    };
    p.fakeUi().choiceAnswers = {{1, false}}; // Skip
    ctx.choose("mnuMoveFileTo");
    ASSERT_EQ(p.fakeUi().messages.size(), 2u);
    EXPECT_EQ(p.fakeUi().messages[0].text, "Drive A: is not ready.");
    EXPECT_EQ(p.fakeUi().messages[0].title, "Move File");
    ASSERT_EQ(p.fakeUi().choiceQuestions.size(), 1u);
    EXPECT_TRUE(p.fakeUi().choiceQuestions[0].text.contains("\"a.txt\""));
    EXPECT_EQ(p.fakeUi().choiceQuestions[0].choices[0], "&Replace");
    EXPECT_TRUE(p.files().exists("C:\\Data\\a.txt"));
    EXPECT_EQ(p.files().stat("C:\\Temp\\a.txt").size, 5);
}

// A move that fails after Yes is reported once, through the error box under the dialog's
// routine; the dialog closes, the list is refreshed, and what was there stays as it was.
TEST_F(RenameFixture, FailedMoveIsReported) {
    struct Case {
        const char* what;
        std::function<void()> before; // runs after the dialog has opened
        const char* error;
        bool sourceKept; // and the file that held the name stays too
    } cases[] = {
        {"source gone", [&] { p.files().deleteFile("C:\\Data\\a.txt"); },
         "Error: 53. File not found", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.writeFile("C:\\Data\\a.txt", "a");
        if (p.files().exists("C:\\Temp\\a.txt"))
            p.files().deleteFile("C:\\Temp\\a.txt");
        ctx.showFolder("C:\\Data\\", "a.txt");
        p.fakeUi().messages.clear();
        int result = -1;
        drive = [&](frmMoveFile& form) {
            form.Dir1->setPath("C:\\Temp");
            c.before();
            p.fakeUi().messageAnswers = {MsgResult::Yes};
            form.cmdOk_Click();
            result = form.result();
        };
        const int refreshes = ctx.refreshCount;
        ctx.choose("mnuMoveTo");
        ASSERT_EQ(p.fakeUi().messages.size(), 2u);
        EXPECT_EQ(p.fakeUi().messages[1].text, c.error);
        EXPECT_EQ(p.fakeUi().messages[1].title, "frmMoveFile.cmdOk_Click");
        EXPECT_EQ(p.fakeUi().messages[1].buttons, MsgButtons::OkOnly);
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(ctx.refreshCount, refreshes + 1);
        EXPECT_EQ(p.files().exists("C:\\Data\\a.txt"), c.sourceKept);
        EXPECT_EQ(p.files().exists("C:\\Temp\\a.txt"), c.sourceKept);
        if (c.sourceKept) {
            EXPECT_EQ(p.files().stat("C:\\Data\\a.txt").size, 1);
            EXPECT_EQ(p.files().stat("C:\\Temp\\a.txt").size, 5);
        }
    }
}

// A move to another volume runs as a job of the window: Cancel leaves the source whole and no
// partial target; without Cancel the file arrives whole and the job counts its bytes.
TEST_F(RenameFixture, MoveAcrossVolumesIsAJobThatCancels) {
    QTemporaryDir ram(QStringLiteral("/dev/shm/tq-move-XXXXXX"));
    struct stat here {
    }, there{};
    if (!ram.isValid() || ::stat(p.tempRoot().c_str(), &here) != 0 ||
        ::stat(QFile::encodeName(ram.path()).constData(), &there) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "/dev/shm is not a second file system beside the temp folder here";
    p.fakeDrives().setDrives(
        {*p.fakeDrives().drive(u'C'), test::FakeDrive{u'R',
                                                      QFile::encodeName(ram.path()).toStdString(),
                                                      platform::drivetype::RamDisk,
                                                      {},
                                                      {}}},
        p.fakeDrives().map()->recycledFolder());
    QByteArray data(3 << 20, '\0');
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(i * 31 + i / 1000);
    p.writeFile("C:\\Data\\big.bin", data);
    auto contents = [&](const QString& path) {
        std::ifstream in(p.native(path), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return QByteArray::fromStdString(s.str());
    };
    drive = [&](frmMoveFile& form) {
        form.Drive1->setDrive("R:");
        p.fakeUi().messageAnswers = {MsgResult::Yes};
        form.cmdOk_Click();
        EXPECT_EQ(form.result(), QDialog::Accepted);
    };

    ctx.showFolder("C:\\Data\\", "big.bin");
    ctx.jobs.cancelAfterReports = 1;
    ctx.choose("mnuMoveTo");
    ASSERT_EQ(ctx.jobs.titles.size(), 1u);
    EXPECT_EQ(ctx.jobs.titles[0], "Move File");
    EXPECT_EQ(ctx.jobs.outcomes.back(), jobs::JobResult::Outcome::Cancelled);
    EXPECT_EQ(contents("C:\\Data\\big.bin"), data);
    EXPECT_TRUE(QDir(ram.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_EQ(p.fakeUi().messages.size(), 1u); // the question only

    ctx.jobs.cancelAfterReports.reset();
    ctx.jobs.reports.clear();
    ctx.showFolder("C:\\Data\\", "big.bin");
    ctx.choose("mnuMoveTo");
    EXPECT_EQ(ctx.jobs.outcomes.back(), jobs::JobResult::Outcome::Succeeded);
    EXPECT_FALSE(p.files().exists("C:\\Data\\big.bin"));
    EXPECT_EQ(contents("R:\\big.bin"), data);
    ASSERT_FALSE(ctx.jobs.reports.empty());
    EXPECT_EQ(ctx.jobs.reports.back(),
              (jobs::JobProgress{data.size(), data.size(), "C:\\Data\\big.bin", 1, 1}));
}

// E: (ready) and N: (no medium) do not answer until the test opens the current gate; the
// dialog's lists ask them through the thread executor, as over real volumes.
struct StalledMoveFixture : ::testing::Test {
    test::FakePlatform p;
    jobs::ThreadExecutor executor;
    std::unique_ptr<test::VolumeGate> gate = std::make_unique<test::VolumeGate>();
    bool stalled = [this] {
        p.stallFolderReads([this](const QString& folder) {
            if (folder.startsWith(u'E') || folder.startsWith(u'N'))
                gate->wait();
        });
        return true;
    }();
    test::FakeFileManagerContext ctx{p};
    std::function<void(frmMoveFile&)> drive;

    void SetUp() override {
        ctx.useExecutor(executor);
        installRenameCommands(ctx.commands(), ctx, [this](QDialog& dialog) {
            drive(static_cast<frmMoveFile&>(dialog));
        });
        const std::string e = p.tempRoot() + "/E";
        ::mkdir(e.c_str(), 0755);
        p.fakeDrives().setDrives({*p.fakeDrives().drive(u'C'),
                                  {u'E', e, platform::drivetype::Fixed, {}, {}},
                                  {u'N', "", platform::drivetype::Removable, {}, {}}},
                                 p.fakeDrives().map()->recycledFolder());
        p.makeTree({{"C:\\Data\\a.txt", 1}, {"C:\\Temp\\"}, {"E:\\Old\\"}});
    }
    void TearDown() override {
        gate->open();
        executor.waitUntilNoneRunning();
    }
};

// A drive chosen in the Move File dialog that answers late: the dialog goes on at once and
// shows the drive when it answers, or says it is not ready and goes back, as at once.
TEST_F(StalledMoveFixture, ADriveThatAnswersLateIsShownOrRefusedWhenItDoes) {
    struct Case {
        const char* drive;
        const char* root;
        const char* folder;
        const char* message;
    } cases[] = {{"E:", "E:\\", "E:\\", nullptr},
                 {"N:", "C:\\", "C:\\Temp", "Drive N: is not ready."}};
    ctx.showFolder("C:\\Data\\", "a.txt");
    for (const Case& c : cases) {
        p.fakeUi().messages.clear();
        drive = [&](frmMoveFile& form) {
            if (!form.Dir1->setPath("C:\\Temp")) { // a moment may pass on a busy machine
                EXPECT_TRUE(test::runEventsUntil([&] { return !form.Dir1->reading(); }));
            }
            const QString caption = form.lblCaption->text();
            form.Drive1->setDrive(c.drive);
            EXPECT_TRUE(form.Dir1->reading());
            EXPECT_EQ(form.Dir1->path(), "C:\\Temp");
            EXPECT_EQ(form.lblCaption->text(), caption);
            EXPECT_TRUE(p.fakeUi().messages.empty());
            gate->open();
            EXPECT_TRUE(test::runEventsUntil([&] { return !form.Dir1->reading(); }));
            EXPECT_EQ(form.Drive1->driveRoot(), c.root) << c.drive;
            EXPECT_EQ(form.Dir1->path(), c.folder) << c.drive;
            if (c.message) {
                ASSERT_EQ(p.fakeUi().messages.size(), 1u);
                EXPECT_EQ(p.fakeUi().messages[0].text, c.message);
            } else {
                EXPECT_TRUE(p.fakeUi().messages.empty());
                EXPECT_EQ(form.lblCaption->text(),
                          "Move File: C:\\Data\\a.txt To Directory: E:\\a.txt");
                EXPECT_EQ(form.Dir1->entryPath(1), "E:\\Old");
            }
        };
        ctx.choose("mnuMoveTo");
        executor.waitUntilNoneRunning();
        gate = std::make_unique<test::VolumeGate>();
    }
}

TEST_F(RenameFixture, NoRowDoesNothing) {
    ctx.showFolder("C:\\Temp\\");
    for (const char* item :
         {"mnuRename", "mnuRenameFile", "mnuMoveTo", "mnuMoveFileTo", "mnuCopyTo"})
        ctx.choose(item);
    EXPECT_TRUE(labels.empty());
    EXPECT_TRUE(p.fakeUi().inputPrompts.empty());
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

// Copy To is the Move File dialog copying: its texts say Copy, the source stays, a name taken
// asks, and Keep both gives the copy a numbered name.
TEST_F(RenameFixture, CopyToCopiesThroughTheMoveFileDialog) {
    p.writeFile("C:\\Temp\\a.txt", "other");
    ctx.showFolder("C:\\Data\\", "a.txt");
    QString label, title;
    drive = [&](frmMoveFile& form) {
        title = form.windowTitle();
        form.Dir1->setPath("C:\\Data");
        form.Dir1->setPath("C:\\Temp");
        label = form.lblCaption->text();
        p.fakeUi().messageAnswers = {MsgResult::Yes};
        p.fakeUi().choiceAnswers = {{2, false}}; // Keep both
        form.cmdOk_Click();
    };
    const int refreshes = ctx.refreshCount;
    ctx.choose("mnuCopyTo");
    EXPECT_EQ(labels.back(), "Copy File: C:\\Data\\a.txt To Directory:");
    EXPECT_EQ(title, "Copy File");
    EXPECT_EQ(label, "Copy File: C:\\Data\\a.txt To Directory: C:\\Temp\\a.txt");
    ASSERT_EQ(p.fakeUi().messages.size(), 1u);
    EXPECT_EQ(p.fakeUi().messages[0].text,
              "Are You Sure You Want To Copy File: C:\\Data\\a.txt  TO  C:\\Temp");
    EXPECT_EQ(p.fakeUi().messages[0].title, "Copy File");
    EXPECT_EQ(p.fakeUi().choiceQuestions.size(), 1u);
    EXPECT_EQ(ctx.jobs.titles.back(), "Copy File");
    EXPECT_EQ(p.files().stat("C:\\Data\\a.txt").size, 1);
    EXPECT_EQ(p.files().stat("C:\\Temp\\a.txt").size, 5);
    EXPECT_EQ(p.files().stat("C:\\Temp\\a (2).txt").size, 1);
    EXPECT_EQ(ctx.refreshCount, refreshes + 1);
}

} // namespace
} // namespace tq
