#include "archive/ArchiveCommands.h"
#include "archive/ArchiveHost.h"
#include "archive/ArchiveWork.h"
#include "archive/frmUnZip.h"
#include "archive/frmZip.h"
#include "controls/DirListBox.h"
#include "controls/FileListBox.h"
#include "controls/ListModel.h"
#include "platform/ArchiveNames.h"
#include "support/ZipTestTools.h"
#include "support/context/FakeFileManagerContext.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace tq::archive {
namespace {

using platform::MsgButtons;
using platform::MsgResult;
using namespace test::ziptools;

// The fake C: with a D: beside it; the process works in C:\ so the dialogs' folder lists
// start there.
class ArchiveDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::FakeDrive c = *p.fakeDrives().drive(u'C');
        test::FakeDrive d{u'D', p.tempRoot() + "/D", platform::drivetype::Fixed, {}, {}};
        ::mkdir(d.root.c_str(), 0755);
        p.fakeDrives().setDrives(
            {c, d}, platform::archivenames::mapOf(p.fakeDrives().map()).recycledFolder());
        p.makeTree({{"C:\\Data\\a.txt", 10}, {"C:\\Data\\b.txt", 20}, {"C:\\c.txt", 30}});
        ASSERT_EQ(::chdir(p.native("C:\\").c_str()), 0);
    }
    void TearDown() override { (void)::chdir("/"); }

    std::vector<QString> shownTexts() {
        std::vector<QString> texts;
        for (const auto& m : p.fakeUi().messages)
            texts.push_back(m.text);
        return texts;
    }

    test::FakePlatform p;
    test::FakeFileManagerContext ctx{p};
    std::shared_ptr<ArchiveMessages> messages = std::make_shared<ArchiveMessages>();
};

// "&Ok" without a name or without files explains what is missing and keeps the dialog open.
TEST_F(ArchiveDialogsTest, ZipOkAsksForWhatIsMissing) {
    struct Case {
        const char* name;
        bool withFile;
        const char* text;
        const char* title;
    };
    for (const Case& c :
         {Case{"", true, "Enter The Name Of The ZipFile", "Enter Zipfile Name"},
          Case{"pack.zip", false, "Input Some Files First, Then Continue", "Input Files"}}) {
        p.fakeUi().messages.clear();
        frmZip dialog(ctx, messages);
        dialog.Text1->setText(c.name);
        if (c.withFile)
            dialog.List1->addItem("C:\\c.txt");
        dialog.cmdOk_Click();
        ASSERT_EQ(p.fakeUi().messages.size(), 1u);
        EXPECT_EQ(p.fakeUi().messages[0].text, c.text);
        EXPECT_EQ(p.fakeUi().messages[0].title, c.title);
        EXPECT_EQ(p.fakeUi().messages[0].buttons, MsgButtons::OkOnly);
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_TRUE(p.fakeZip32().archives.empty());
    }
}

// Files double-clicked at a drive's root are collected with one backslash after the drive, each
// after a Yes; clicking a collected file removes it after a Yes.
TEST_F(ArchiveDialogsTest, ZipCollectsAndRemovesFilesAfterAsking) {
    frmZip dialog(ctx, messages);
    EXPECT_EQ(dialog.windowTitle(), "Zip Files");
    EXPECT_EQ(dialog.Dir1->path(), "C:\\");
    dialog.Text1->setText("pack.zip");
    ASSERT_TRUE(dialog.File1->setFileName("c.txt"));
    p.fakeUi().messageAnswers = {MsgResult::No, MsgResult::Yes};
    dialog.File1_DblClick();
    EXPECT_EQ(dialog.List1->count(), 0);
    dialog.File1_DblClick();
    ASSERT_EQ(dialog.List1->count(), 1);
    EXPECT_EQ(dialog.List1->item(0)->text(), "C:\\c.txt");
    const test::ShownMessage& asked = p.fakeUi().messages[0];
    EXPECT_EQ(asked.text, "Are You Sure You Want To Add c.txt To The Zipfile: pack.zip");
    EXPECT_EQ(asked.title, "Add File");
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);

    dialog.List1->setCurrentRow(0);
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    dialog.List1_Click();
    EXPECT_EQ(p.fakeUi().messages.back().text,
              "Are You Sure You Want To Remove The File: C:\\c.txt");
    EXPECT_EQ(p.fakeUi().messages.back().title, "Remove File");
    EXPECT_EQ(dialog.List1->count(), 0);
}

// A name typed as this desktop writes paths makes the archive there, not in the folder shown.
TEST_F(ArchiveDialogsTest, ZipOkTakesANativeArchivePath) {
    frmZip dialog(ctx, messages);
    dialog.Dir1->setPath("C:\\Data");
    dialog.Text1->setText(QString::fromStdString(p.native("D:\\pack.zip")));
    dialog.List1->addItem("C:\\Data\\a.txt");
    dialog.cmdOk_Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    std::string listing;
    EXPECT_EQ(run("unzip -Z1 " + quoted(p.native("D:\\pack.zip")), &listing), 0);
    EXPECT_EQ(listing, "a.txt\n");
}

// "&Ok" makes the archive in the folder shown (a bare name) without announcing it and closes;
// a file collected twice is reported with the class's error, titled with its source, and the
// dialog stays open.
TEST_F(ArchiveDialogsTest, ZipOkMakesTheArchiveOrReportsTheClassError) {
    frmZip dialog(ctx, messages);
    dialog.Dir1->setPath("C:\\Data");
    dialog.Text1->setText("pack.zip");
    dialog.List1->addItem("C:\\Data\\a.txt");
    dialog.List1->addItem("C:\\DATA\\A.TXT");
    dialog.cmdOk_Click();
    ASSERT_EQ(p.fakeUi().messages.size(), 1u);
    EXPECT_EQ(p.fakeUi().messages[0].text, "Error: -2147219503. File is already in Zip List");
    EXPECT_EQ(p.fakeUi().messages[0].title, "CGZip::AddFile");
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(p.fakeZip32().archives.empty());

    delete dialog.List1->takeItem(1);
    dialog.List1->addItem("C:\\Data\\b.txt");
    dialog.cmdOk_Click();
    EXPECT_EQ(p.fakeUi().messages.size(), 1u);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(p.fakeZip32().archives.size(), 1u);
    EXPECT_EQ(p.fakeZip32().archives[0].argc, 3);
    std::string listing;
    EXPECT_EQ(run("unzip -Z1 " + quoted(p.native("C:\\Data\\pack.zip")), &listing), 0);
    EXPECT_EQ(listing, "a.txt\nb.txt\n");
}

// The archive names each file relative to the deepest folder that holds them all, never by its
// full path; files on two drives share no folder and are named by their names alone.
TEST_F(ArchiveDialogsTest, ZipNamesFilesBelowTheFolderTheyWereCollectedFrom) {
    p.makeTree({{"C:\\Data\\Sub\\d.txt", 5}});
    writeNative(p.native("D:\\e.txt"), "e");
    struct Case {
        std::vector<QString> files;
        const char* listing;
    };
    for (const Case& c : {Case{{"C:\\Data\\Sub\\d.txt", "C:\\Data\\a.txt"}, "Sub/d.txt\na.txt\n"},
                          Case{{"C:\\Data\\a.txt", "C:\\c.txt"}, "Data/a.txt\nc.txt\n"},
                          Case{{"C:\\Data\\Sub\\d.txt", "D:\\e.txt"}, "d.txt\ne.txt\n"}}) {
        ::unlink(p.native("D:\\out.zip").c_str());
        frmZip dialog(ctx, messages);
        dialog.Dir1->setPath("D:\\");
        dialog.Text1->setText("out.zip");
        for (const QString& file : c.files)
            dialog.List1->addItem(file);
        dialog.cmdOk_Click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        std::string listing;
        EXPECT_EQ(run("unzip -Z1 " + quoted(p.native("D:\\out.zip")), &listing), 0);
        EXPECT_EQ(listing, c.listing);
    }
}

// The dialog opens on the window's folder with the files ticked there already collected; files
// selected together in its file list are collected at once, each once, without a question.
TEST_F(ArchiveDialogsTest, ZipStartsOnTheShownFolderAndCollectsSeveralFilesAtOnce) {
    p.makeTree({{"C:\\Data\\d.txt", 5}});
    ctx.showFolder("C:\\Data\\");
    controls::ListModel& rows = ctx.rows();
    for (int i = 0; i < rows.rowCountOf(); ++i)
        rows.setChecked(i, rows.cell(i, 0) == "b.txt");
    frmZip dialog(ctx, messages);
    EXPECT_EQ(dialog.Dir1->path(), "C:\\Data");
    ASSERT_EQ(dialog.File1->names(), (QStringList{"a.txt", "b.txt", "d.txt"}));
    auto collected = [&] {
        QStringList texts;
        for (int i = 0; i < dialog.List1->count(); ++i)
            texts.append(dialog.List1->item(i)->text());
        return texts;
    };
    EXPECT_EQ(collected(), QStringList{"C:\\Data\\b.txt"});
    dialog.File1->item(0)->setSelected(true);
    dialog.File1->item(1)->setSelected(true);
    dialog.cmdAdd_Click();
    EXPECT_EQ(collected(), (QStringList{"C:\\Data\\b.txt", "C:\\Data\\a.txt"}));
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

// An archive already there is never added to: "&Ok" asks before overwriting it (the name as
// the library resolves it, ".zip" added). No leaves its bytes as they were and keeps the dialog
// open with its files; Yes writes it anew with only the collected files.
TEST_F(ArchiveDialogsTest, ZipAsksBeforeOverwritingAnExistingArchive) {
    {
        frmZip first(ctx, messages);
        first.Dir1->setPath("C:\\Data");
        first.Text1->setText("pack.zip");
        first.List1->addItem("C:\\c.txt");
        first.cmdOk_Click(); // a new archive: nothing to ask
        ASSERT_EQ(first.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(p.fakeUi().messages.empty());
    const std::string archive = p.native("C:\\Data\\pack.zip");
    const QByteArray before = readNative(archive);
    ASSERT_FALSE(before.isEmpty());

    frmZip dialog(ctx, messages);
    dialog.Dir1->setPath("C:\\Data");
    dialog.Text1->setText("pack");
    dialog.List1->addItem("C:\\Data\\a.txt");
    p.fakeUi().messageAnswers = {MsgResult::No};
    dialog.cmdOk_Click();
    ASSERT_EQ(p.fakeUi().messages.size(), 1u);
    const test::ShownMessage& asked = p.fakeUi().messages[0];
    EXPECT_EQ(asked.text, "Overwrite C:\\Data\\pack.zip?");
    EXPECT_EQ(asked.title, "VBZip32 - File Already Exists!");
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(readNative(archive), before);
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_TRUE(dialog.isEnabled());
    EXPECT_EQ(dialog.List1->count(), 1);

    p.fakeUi().messageAnswers = {MsgResult::Yes};
    dialog.cmdOk_Click();
    EXPECT_EQ(p.fakeUi().messages.size(), 2u);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    std::string listing;
    EXPECT_EQ(run("unzip -Z1 " + quoted(archive), &listing), 0);
    EXPECT_EQ(listing, "a.txt\n");
    EXPECT_TRUE(snapshot(p.native("C:\\Data")).count("pack.zip"));
    EXPECT_EQ(snapshot(p.native("C:\\Data")).size(), 3u); // a.txt, b.txt, pack.zip: no leftovers
}

// The UnZip dialog names the archive and the folder (a drive root with one backslash), unpacks
// without the stored folders, announces success and stays open; a second run asks before each
// file it would replace.
TEST_F(ArchiveDialogsTest, UnzipShowsItsTextsExtractsAndAsksBeforeReplacing) {
    ASSERT_EQ(run("cd " + quoted(p.native("C:\\")) +
                  " && zip -q Data/pack.zip Data/ Data/a.txt Data/b.txt c.txt"),
              0);
    ctx.showFolder("C:\\Data\\", "pack.zip");
    frmUnZip dialog(ctx, messages, ctx.location().path() + ctx.selectedRowText());
    dialog.chkKeepFolders->click();
    EXPECT_EQ(dialog.windowTitle(), "UnZip File");
    EXPECT_EQ(dialog.lblCaption->text(), "Unzip File: C:\\Data\\pack.zip To Folder:");
    dialog.Dir1->setPath("D:\\");
    EXPECT_EQ(dialog.lblFolder->text(), "D:\\");

    dialog.cmdOk_Click();
    EXPECT_EQ(shownTexts(),
              std::vector<QString>{"C:\\Data\\pack.zip Extracted Successfully to D:\\"});
    EXPECT_EQ(readNative(p.native("D:\\a.txt")), QByteArray(10, 'x'));
    EXPECT_EQ(readNative(p.native("D:\\c.txt")), QByteArray(30, 'x'));
    EXPECT_FALSE(p.files().exists("D:\\Data"));
    EXPECT_EQ(dialog.result(), 0);

    p.fakeUi().messages.clear();
    ASSERT_EQ(::truncate(p.native("D:\\a.txt").c_str(), 1), 0);
    ASSERT_EQ(::truncate(p.native("D:\\b.txt").c_str(), 1), 0);
    p.fakeUi().messageAnswers = {MsgResult::Yes, MsgResult::No, MsgResult::No};
    dialog.cmdOk_Click();
    EXPECT_EQ(shownTexts(),
              (std::vector<QString>{"Overwrite D:\\a.txt?", "Overwrite D:\\b.txt?",
                                    "Overwrite D:\\c.txt?",
                                    "C:\\Data\\pack.zip Extracted Successfully to D:\\"}));
    EXPECT_EQ(readNative(p.native("D:\\a.txt")).size(), 10);
    EXPECT_EQ(readNative(p.native("D:\\b.txt")).size(), 1);
}

// "Keep folders", ticked at first, unpacks the archive's folders, so files of one name in two
// folders both arrive; unticked (and so remembered) every file goes into the folder itself.
TEST_F(ArchiveDialogsTest, UnzipKeepsTheArchivesFoldersUnlessUnticked) {
    p.makeTree({{"C:\\Src\\a\\readme.txt", 1}, {"C:\\Src\\b\\readme.txt", 2}});
    ASSERT_EQ(run("cd " + quoted(p.native("C:\\Src")) + " && zip -q -r ../Data/two.zip a b"), 0);
    {
        frmUnZip dialog(ctx, messages, "C:\\Data\\two.zip");
        EXPECT_TRUE(dialog.chkKeepFolders->isChecked());
        dialog.Dir1->setPath("D:\\");
        dialog.cmdOk_Click();
        EXPECT_EQ(snapshot(p.native("D:\\")),
                  (std::map<std::string, QByteArray>{
                      {"a/", {}}, {"a/readme.txt", "x"}, {"b/", {}}, {"b/readme.txt", "xx"}}));
        dialog.chkKeepFolders->click();
    }
    EXPECT_EQ(p.fakeSettings().writes, QStringList{"UnzipKeepFolders=0"});
    ::mkdir(p.native("D:\\Flat").c_str(), 0755);
    frmUnZip dialog(ctx, messages, "C:\\Data\\two.zip");
    EXPECT_FALSE(dialog.chkKeepFolders->isChecked());
    dialog.Dir1->setPath("D:\\Flat");
    p.fakeUi().messageAnswers = {MsgResult::No};
    dialog.cmdOk_Click();
    EXPECT_EQ(shownTexts()[1], "Overwrite D:\\Flat\\readme.txt?");
    EXPECT_EQ(snapshot(p.native("D:\\Flat")),
              (std::map<std::string, QByteArray>{{"readme.txt", "x"}}));
}

// Long paths wrap, inside a path where they must, and get the lines they need: the caption to its
// end ("To Folder:"), then the folder, both above the check box.
TEST_F(ArchiveDialogsTest, UnzipShowsLongPathsWhole) {
    const QString folder = "C:\\Data\\Customer_correspondence_2026\\Quarterly_reports_and_notes";
    p.makeTree({{folder + "\\"}});
    frmUnZip dialog(ctx, messages, folder + "\\archive_with_a_rather_long_name.zip");
    dialog.Dir1->setPath(folder);
    for (QLabel* label : {dialog.lblCaption, dialog.lblFolder}) {
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 10000),
                                                               Qt::TextWrapAnywhere, label->text());
        EXPECT_GE(label->height(), needed.height()) << label->text().toStdString();
        EXPECT_LE(label->geometry().right(), dialog.width());
    }
    EXPECT_LT(dialog.lblCaption->geometry().bottom(), dialog.lblFolder->y());
    EXPECT_LT(dialog.lblFolder->geometry().bottom(), dialog.chkKeepFolders->y());
}

// A password-protected archive: one question for all its entries; a failed extraction shows the
// library's messages instead of the success text.
TEST_F(ArchiveDialogsTest, UnzipAsksOnceForThePasswordAndReportsFailures) {
    ASSERT_EQ(run("cd " + quoted(p.native("C:\\Data")) + " && zip -q -P pw lock.zip a.txt b.txt"),
              0);
    frmUnZip dialog(ctx, messages, "C:\\Data\\lock.zip");
    dialog.Dir1->setPath("D:\\");
    p.fakeUi().inputAnswers = {QStringLiteral("pw")};
    dialog.cmdOk_Click();
    EXPECT_EQ(p.fakeUi().inputPrompts.size(), 1u);
    EXPECT_EQ(readNative(p.native("D:\\b.txt")), QByteArray(20, 'x'));

    p.fakeUi().messages.clear();
    frmUnZip missing(ctx, messages, "C:\\Data\\gone.zip");
    missing.cmdOk_Click();
    ASSERT_EQ(p.fakeUi().messages.size(), 1u);
    EXPECT_TRUE(p.fakeUi().messages[0].text.startsWith("error: cannot open C:\\Data\\gone.zip"))
        << p.fakeUi().messages[0].text.toStdString();
    EXPECT_EQ(p.fakeUi().messages[0].title, "Tamsel Quillon");
}

// A Cancel on a replace question stops the extraction: the files written before it stay, no
// later one is written, and the dialog says which were extracted instead of announcing success.
TEST_F(ArchiveDialogsTest, UnzipCancelOnAReplaceQuestionSaysWhatWasExtracted) {
    ASSERT_EQ(run("cd " + quoted(p.native("C:\\")) +
                  " && zip -q -j Data/pack.zip Data/a.txt Data/b.txt c.txt"),
              0);
    writeNative(p.native("D:\\b.txt"), "b");
    frmUnZip dialog(ctx, messages, "C:\\Data\\pack.zip");
    dialog.Dir1->setPath("D:\\");
    p.fakeUi().messageAnswers = {MsgResult::Cancel};
    dialog.cmdOk_Click();
    EXPECT_EQ(shownTexts(), (std::vector<QString>{"Overwrite D:\\b.txt?",
                                                  "C:\\Data\\pack.zip: 1 File(s) Extracted to "
                                                  "D:\\, The Rest Was Cancelled:\r\na.txt"}));
    EXPECT_EQ(snapshot(p.native("D:\\")),
              (std::map<std::string, QByteArray>{{"a.txt", QByteArray(10, 'x')}, {"b.txt", "b"}}));
    EXPECT_TRUE(dialog.isEnabled());
}

// The password is typed into a masked box; one that does not fit is asked for again with a word
// that it was wrong.
TEST_F(ArchiveDialogsTest, UnzipSaysThePasswordWasWrongAndMasksIt) {
    ASSERT_EQ(run("cd " + quoted(p.native("C:\\Data")) + " && zip -q -P pw lock.zip a.txt b.txt"),
              0);
    frmUnZip dialog(ctx, messages, "C:\\Data\\lock.zip");
    dialog.Dir1->setPath("D:\\");
    p.fakeUi().inputAnswers = {QStringLiteral("nope"), QStringLiteral("pw")};
    dialog.cmdOk_Click();
    EXPECT_EQ(p.fakeUi().inputPrompts,
              (std::vector<QString>{"Please Enter The Password!",
                                    "The Password Was Wrong. Please Enter The Password!"}));
    EXPECT_EQ(p.fakeUi().inputEchoes,
              std::vector<platform::InputEcho>(2, platform::InputEcho::Password));
    EXPECT_EQ(readNative(p.native("D:\\b.txt")), QByteArray(20, 'x'));
    EXPECT_EQ(shownTexts(),
              std::vector<QString>{"C:\\Data\\lock.zip Extracted Successfully to D:\\"});
}

// Both dialogs run their work as jobs. Cancelled, a creation leaves no archive and no temporary
// file and the dialog keeps its files for another try; an extraction keeps the entries finished
// before and no partly written file, and says where it stopped.
TEST_F(ArchiveDialogsTest, ZipAndUnzipAreJobsThatCancel) {
    // 2, 2 and 6 MiB: the extraction reports at each entry's start and every 4 MiB.
    for (int i = 0; i < 3; ++i)
        writeNative(p.native("C:\\Data\\big" + QString::number(i) + ".bin"),
                    noise((i == 2 ? 6 : 2) << 20, unsigned(i)));
    const auto before = snapshot(p.native("C:\\Data"));
    frmZip zip(ctx, messages);
    zip.Dir1->setPath("C:\\Data");
    zip.Text1->setText("pack.zip");
    for (int i = 0; i < 3; ++i)
        zip.List1->addItem("C:\\Data\\big" + QString::number(i) + ".bin");
    ctx.jobs.cancelAfterReports = 2;
    zip.cmdOk_Click();
    EXPECT_EQ(ctx.jobs.titles, std::vector<QString>{"Zip Files"});
    EXPECT_EQ(ctx.jobs.outcomes.back(), jobs::JobResult::Outcome::Cancelled);
    EXPECT_EQ(shownTexts(), std::vector<QString>{"zip: stopped; no archive written\n"});
    EXPECT_EQ(snapshot(p.native("C:\\Data")), before);
    EXPECT_EQ(zip.result(), 0);
    EXPECT_TRUE(zip.isEnabled());
    EXPECT_EQ(zip.List1->count(), 3);

    ctx.jobs.cancelAfterReports.reset();
    zip.cmdOk_Click();
    EXPECT_EQ(ctx.jobs.outcomes.back(), jobs::JobResult::Outcome::Succeeded);
    EXPECT_EQ(zip.result(), QDialog::Accepted);
    ASSERT_TRUE(p.files().exists("C:\\Data\\pack.zip"));

    // Reports: the starts of the three entries, then 4 MiB into big2.bin, where it stops.
    p.fakeUi().messages.clear();
    frmUnZip unzip(ctx, messages, "C:\\Data\\pack.zip");
    unzip.Dir1->setPath("D:\\");
    ctx.jobs.cancelAfterReports = 4;
    unzip.cmdOk_Click();
    EXPECT_EQ(ctx.jobs.titles.back(), "UnZip File");
    EXPECT_EQ(ctx.jobs.outcomes.back(), jobs::JobResult::Outcome::Cancelled);
    ASSERT_EQ(p.fakeUi().messages.size(), 1u);
    EXPECT_TRUE(p.fakeUi().messages[0].text.startsWith("stopped at big2.bin (not written)"))
        << p.fakeUi().messages[0].text.toStdString();
    const auto got = snapshot(p.native("D:\\"));
    EXPECT_EQ(got, (std::map<std::string, QByteArray>{{"big0.bin", before.at("big0.bin")},
                                                      {"big1.bin", before.at("big1.bin")}}));
    EXPECT_TRUE(unzip.isEnabled());
}

// A Cancel counts only when the library was told to stop: one that comes after its last look
// (as it finishes) leaves the finished result, and the dialog reports success.
TEST_F(ArchiveDialogsTest, CancelAfterTheLibraryFinishedIsNoCancel) {
    ctx.jobs.cancelAfterReports = 1;
    for (bool looks : {false, true}) {
        std::optional<ArchiveOutcome> got;
        runArchiveWork(
            ctx, "Work",
            [looks](ArchiveHost& host) {
                host.progress(1, 1, "last.txt");
                return looks && host.cancelled() ? 80 : 0;
            },
            [&](const ArchiveOutcome& outcome) { got = outcome; });
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(ctx.jobs.outcomes.back(), jobs::JobResult::Outcome::Cancelled);
        EXPECT_EQ(got->cancelled, looks);
        EXPECT_EQ(got->result, looks ? 80 : 0);
    }
}

TEST_F(ArchiveDialogsTest, InstallsTheZipAndUnzipItems) {
    EXPECT_NO_THROW(installArchiveCommands(ctx.commands(), ctx));
}

} // namespace
} // namespace tq::archive
