/*
 * Drives the create-shortcut dialog, and the ShortcutMaker class, against a fake platform. The
 * fixture builds a small folder tree and hands out dialogs with their fields filled; the tests
 * then click buttons, send keys or call the handlers directly. The outcome is read back from the
 * fakes: links created, moved and announced, messages shown, files that now exist. These records
 * grow for as long as a platform lives, so loops read the last entry, clear the list first or
 * build a new platform for each case.
 */
#include "platform/NativeNames.h"
#include "shortcut/ShortcutCommands.h"
#include "shortcut/frmCreateShortcut.h"
#include "support/context/FakeFileManagerContext.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace tq {
namespace {

using platform::MsgIcon;

// The order of the members matters: ctx and links are both built from p, and members are
// initialised in the order they are declared.
struct ShortcutFixture : ::testing::Test {
    test::FakePlatform p;
    test::FakeFileManagerContext ctx{p};
    test::FakeShellLinks& links = p.fakeShellLinks();

    // A path ending in a backslash makes a folder. C:\Data has to stay empty and C:\Windows must
    // hold something, because LeavingTheFolderFieldChecksTheFolderExceptForBrowse counts messages
    // on that basis.
    void SetUp() override { p.makeTree({{"C:\\Windows\\notepad.exe", 100}, {"C:\\Data\\"}}); }
    // The dialog as the opener leaves it for the row notepad.exe of C:\Windows\.
    std::unique_ptr<frmCreateShortcut> openForNotepad() {
        // The dialog is not shown here, so a test that checks isVisible() has to call show()
        // first.
        auto dialog = std::make_unique<frmCreateShortcut>(p.files(), p.shellLinks(), p.ui());
        dialog->txtExename->setText(QStringLiteral("C:\\Windows\\notepad.exe"));
        dialog->txtShortcutName->setText(QStringLiteral("notepad.exe"));
        dialog->txtShortcutDir->setText(QStringLiteral("C:\\Windows\\"));
        return dialog;
    }
    bool exists(const QString& path) { return p.files().exists(path); }
};

TEST_F(ShortcutFixture, OpenerFillsTheFieldsFromTheSelectedRowAndRefreshesAfter) {
    ctx.showFolder(QStringLiteral("C:\\Windows\\"), QStringLiteral("notepad.exe"));
    // Taken after showFolder(), so that only refreshes caused by the command itself are counted.
    const int refreshes = ctx.refreshCount;
    bool shown = false;
    // The callback receives the filled dialog and returns without pressing anything. The shown
    // flag proves that it ran; without it, the checks inside could be skipped unnoticed.
    installShortcutCommands(ctx.commands(), ctx, [&](QDialog& d) {
        auto& dialog = static_cast<frmCreateShortcut&>(d);
        shown = true;
        EXPECT_EQ(dialog.txtExename->text(), "C:\\Windows\\notepad.exe");
        EXPECT_FALSE(dialog.txtExename->isEnabled());
        EXPECT_EQ(dialog.txtShortcutName->text(), "notepad.exe");
        EXPECT_EQ(dialog.txtShortcutDir->text(), "C:\\Windows\\");
        EXPECT_EQ(dialog.windowTitle(), "Create Shortcut");
    });
    ctx.choose(QStringLiteral("mnuCreateShortcut"));
    EXPECT_TRUE(shown);
    // One refresh follows even though the callback made no link, so the refresh does not depend on
    // a shortcut having been created.
    EXPECT_EQ(ctx.refreshCount, refreshes + 1);
}

TEST_F(ShortcutFixture, LinkNamesDropOnlyLinkEndings) {
    // The ending is matched without regard to case and only at the end: "Notepad.LNK" loses it,
    // while "lnk.txt" merely begins with those letters and stays whole. An .exe ending stays too,
    // so that link becomes notepad.exe.lnk. The four results differ, so no case runs into a file
    // left by an earlier one.
    const std::pair<const char*, const char*> cases[] = {{"Notepad.LNK", "Notepad"},
                                                         {"old.pif", "old"},
                                                         {"lnk.txt", "lnk.txt"},
                                                         {"notepad.exe", "notepad.exe"}};
    for (const auto& [typed, made] : cases) {
        auto dialog = openForNotepad();
        dialog->txtShortcutName->setText(QLatin1String(typed));
        dialog->txtShortcutDir->setText(QStringLiteral("C:\\Data\\"));
        dialog->cmdCreateShortcut_Click();
        // The record is split by bars, and its first part is empty here; "old.pif" gives
        // "|old|C:\Windows\notepad.exe|".
        EXPECT_EQ(links.created.last(),
                  QStringLiteral("|%1|C:\\Windows\\notepad.exe|").arg(QLatin1String(made)));
        EXPECT_TRUE(exists(QStringLiteral("C:\\Data\\%1.lnk").arg(QLatin1String(made))));
    }
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

TEST_F(ShortcutFixture, LinkMovesIntoTheFolderWithOneBackslashAndANewNameWhenTaken) {
    // Both spellings must lead to the same target path. The second pass also finds the name taken
    // by the first, which is what produces the numbered file checked below.
    for (const char* folder : {"C:\\Data\\", "C:\\Data"}) {
        auto dialog = openForNotepad();
        dialog->txtShortcutDir->setText(QLatin1String(folder));
        dialog->cmdCreateShortcut_Click();
        // The move is asked for with the plain name on both passes; the " (2)" does not appear in
        // the request, only in the file that results.
        EXPECT_EQ(links.moves.last(), "C:\\WINDOWS\\Start Menu\\Programs\\notepad.exe.lnk -> "
                                      "C:\\Data\\notepad.exe.lnk");
    }
    EXPECT_TRUE(exists(QStringLiteral("C:\\Data\\notepad.exe.lnk")));
    EXPECT_TRUE(exists(QStringLiteral("C:\\Data\\notepad.exe (2).lnk")));
    // The last pass typed the folder without a backslash, yet it is announced with one, and under
    // the plain name rather than the numbered one.
    EXPECT_EQ(links.announced.last(), "C:\\Data\\|notepad.exe|C:\\Windows\\notepad.exe");
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

TEST_F(ShortcutFixture, FailuresShowOneMessageAndAnAbortNone) {
    // A created value of 0 means that no link was made, and a moved value other than 0 that the
    // move failed. When aborted is set, a failed move is not reported.
    struct Case {
        int32_t created;
        QString extension;
        int moved;
        bool aborted;
        bool message;
    };
    const Case cases[] = {
        {0, ".lnk", 0, false, true},  // the link maker failed
        {1, ".lnk", 5, false, true},  // the move failed
        {1, ".lnk", 5, true, false},  // the user stopped the move
        {1, ".pif", 0, false, false}, // a .pif link is found and moved
    };
    for (const Case& c : cases) {
        // Each case gets its own platform, so answers and messages do not carry over. It is
        // declared before the dialog, which refers to its services and so must be destroyed first.
        test::FakePlatform fresh;
        fresh.makeTree({{"C:\\Data\\"}});
        auto& l = fresh.fakeShellLinks();
        l.createAnswer = c.created;
        l.linkExtension = c.extension;
        l.moveAnswer = c.moved;
        l.moveAborted = c.aborted;
        frmCreateShortcut dialog(fresh.files(), fresh.shellLinks(), fresh.ui());
        // Shown first, as otherwise the check that it is no longer visible would hold without the
        // dialog ever closing.
        dialog.show();
        dialog.txtExename->setText(QStringLiteral("C:\\Windows\\notepad.exe"));
        dialog.txtShortcutName->setText(QStringLiteral("Notepad"));
        dialog.txtShortcutDir->setText(QStringLiteral("C:\\Data\\"));
        dialog.cmdCreateShortcut_Click();
        EXPECT_FALSE(dialog.isVisible()); // closes after a failure too
        const auto& messages = fresh.fakeUi().messages;
        // Has to be an ASSERT, because messages[0] is read next.
        ASSERT_EQ(messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(messages[0].text, "Unable to create shortcut for C:\\Windows\\notepad.exe.");
            EXPECT_EQ(messages[0].icon, MsgIcon::Information);
        }
        // Only the .pif row gets here, and it must leave C:\Data\Notepad.pif: the link keeps the
        // extension it was made with.
        if (c.created && !c.moved) {
            EXPECT_TRUE(fresh.files().exists("C:\\Data\\Notepad" + c.extension));
        }
    }
}

TEST_F(ShortcutFixture, EmptyNameOrFolderAsksAndKeepsTheDialogOpen) {
    // The folder is cleared in both rows, so the first one also shows the order of the checks:
    // with both fields empty, only the name is asked for.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Please enter a Shortcut Name. Eg... Notepad"},
        {"Notepad", "Please enter a Directory to create you new shortcut in.\r\n\r\n"
                    "Eg... C:\\Windows\\Desktop"},
    };
    for (const auto& [name, message] : cases) {
        auto dialog = openForNotepad();
        dialog->show();
        dialog->txtShortcutName->setText(QLatin1String(name));
        dialog->txtShortcutDir->clear();
        // The fixture's platform is shared by both rows, so the list is emptied to make the count
        // of one hold for each.
        p.fakeUi().messages.clear();
        dialog->cmdCreateShortcut_Click();
        ASSERT_EQ(p.fakeUi().messages.size(), 1u);
        EXPECT_EQ(p.fakeUi().messages[0].text, QLatin1String(message));
        EXPECT_EQ(p.fakeUi().messages[0].icon, MsgIcon::Question);
        EXPECT_TRUE(dialog->isVisible());
    }
    // Neither row may get as far as making a link.
    EXPECT_TRUE(links.created.isEmpty());
}

TEST_F(ShortcutFixture, QuickAccessBoxesTickOneAtATime) {
    auto dialog = openForNotepad();
    dialog->chkDesktop->setChecked(true);
    EXPECT_EQ(dialog->txtShortcutDir->text(), "C:\\WINDOWS\\Desktop");
    // Ticking a second box has to untick the first and still leave its own folder in the field,
    // not the one of the box it replaced.
    dialog->chkFavorites->setChecked(true);
    EXPECT_FALSE(dialog->chkDesktop->isChecked());
    EXPECT_EQ(dialog->txtShortcutDir->text(), "C:\\WINDOWS\\Favorites");
    // Unticking by hand leaves the folder text as it was.
    dialog->chkFavorites->setChecked(false);
    EXPECT_EQ(dialog->txtShortcutDir->text(), "C:\\WINDOWS\\Favorites");
    dialog->chkQuickLaunchBar->setChecked(true);
    EXPECT_EQ(dialog->txtShortcutDir->text(),
              "C:\\WINDOWS\\Application Data\\Microsoft\\Internet Explorer\\Quick Launch");

    // Gives the reset a ticked box and a filled folder to clear.
    dialog->chkDesktop->setChecked(true);
    dialog->cmdReset->click();
    // Searches all descendants, so a check box added to the dialog later is covered as well.
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(dialog->txtShortcutName->text(), "");
    EXPECT_EQ(dialog->txtShortcutDir->text(), "");
    // The target is not the user's to edit, so the reset keeps it.
    EXPECT_EQ(dialog->txtExename->text(), "C:\\Windows\\notepad.exe");
}

TEST_F(ShortcutFixture, NameFieldRefusesCharactersNoFileNameHolds) {
    auto dialog = openForNotepad();
    dialog->txtShortcutName->clear();
    const auto type = [&](QChar c) {
        // The key code is 0, so the character travels only in the event's text. sendEvent()
        // delivers at once and does not take ownership, which is why the event can live on the
        // stack.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(dialog->txtShortcutName, &press);
    };
    type(u'a');
    EXPECT_TRUE(p.fakeUi().messages.empty());
    // Nine characters, each refused with a message of its own, hence the count of 9 below; the "a"
    // typed before added none.
    for (QChar c : QStringLiteral("\"*/:<>?\\|"))
        type(c);
    EXPECT_EQ(dialog->txtShortcutName->text(), "a");
    ASSERT_EQ(p.fakeUi().messages.size(), 9u);
    const auto& shown = p.fakeUi().messages[0];
    EXPECT_EQ(shown.text, "A filename cannot contain any of the following characters:\r\n\r\n"
                          "                              / \\ : * ? \" < > |");
    EXPECT_EQ(shown.icon, MsgIcon::Critical);
    EXPECT_EQ(shown.title, "Tamsel Quillon");
}

TEST_F(ShortcutFixture, LeavingTheFolderFieldChecksTheFolderExceptForBrowse) {
    auto dialog = openForNotepad();
    dialog->txtShortcutDir->setText(QStringLiteral("C:\\Missing"));
    // The argument is the widget that focus moves to. Going to the browse button skips the check,
    // so a bad path raises no message on the way to picking another.
    dialog->txtShortcutDir_LostFocus(dialog->cmdShortcutPathDialog);
    EXPECT_TRUE(p.fakeUi().messages.empty());
    dialog->txtShortcutDir_LostFocus(dialog->cmdCreateShortcut);
    ASSERT_EQ(p.fakeUi().messages.size(), 1u);
    EXPECT_EQ(p.fakeUi().messages[0].text, "Path Not Found\r\n\r\nC:\\Missing");
    EXPECT_EQ(p.fakeUi().messages[0].icon, MsgIcon::Information);
    // The whole path is left selected, so that typing replaces it.
    EXPECT_EQ(dialog->txtShortcutDir->selectedText(), "C:\\Missing");
    // An empty folder counts as missing; one with an entry is found.
    dialog->txtShortcutDir->setText(QStringLiteral("C:\\Data"));
    dialog->txtShortcutDir_LostFocus(dialog->cmdCreateShortcut);
    dialog->txtShortcutDir->setText(QStringLiteral("C:\\Windows"));
    dialog->txtShortcutDir_LostFocus(dialog->cmdCreateShortcut);
    // One message for C:\Missing and one for the empty C:\Data; C:\Windows holds notepad.exe and
    // adds none.
    EXPECT_EQ(p.fakeUi().messages.size(), 2u);
}

TEST_F(ShortcutFixture, BrowseSetsTheFolderAndCancelKeepsIt) {
    auto dialog = openForNotepad();
    dialog->chkDesktop->setChecked(true);
    // Answers are used up in order: the first click picks C:\Data, the second is a cancel.
    p.fakeUi().fileAnswers = {QStringLiteral("C:\\Data"), std::nullopt};
    dialog->cmdShortcutPathDialog->click();
    EXPECT_EQ(dialog->txtShortcutDir->text(), "C:\\Data");
    // Browsing does not touch the boxes, so Desktop stays ticked although the field now names
    // another folder.
    EXPECT_TRUE(dialog->chkDesktop->isChecked());
    dialog->cmdShortcutPathDialog->click();
    EXPECT_EQ(dialog->txtShortcutDir->text(), "C:\\Data");
    EXPECT_EQ(p.fakeUi().fileDialogTitles,
              std::vector<QString>(2, QStringLiteral("Select a folder for Shortcut")));
}

TEST_F(ShortcutFixture, FileOrDirExistsTable) {
    // Adds to the tree from SetUp(): C:\Data is no longer empty, as it now holds Sub, which is
    // itself empty.
    p.makeTree({{"C:\\Data\\Sub\\"}, {"C:\\Files\\a.txt", 1}, {"C:\\Files\\.hidden", 1}});
    // A name that is not UTF-8 (a Latin-1 byte), beyond the temporary folder's own clean-up.
    const std::string latin = p.native(QStringLiteral("C:\\Files")) + "/caf\xe9.txt";
    ::close(::open(latin.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    // Decoded the way the platform does it, so that the path still leads to the file with the raw
    // byte in its name.
    const QString latinPath = QStringLiteral("C:\\Files\\") + platform::decodeName("caf\xe9.txt");
    ShortcutMaker maker(p.files(), p.shellLinks(), p.ui());
    struct Case {
        // An absent value means that the argument was not given: a folder alone, a name or pattern
        // within a folder, or a full path as the name.
        std::optional<QString> name, path;
        bool exists;
    };
    // A folder alone exists when it has an entry, and a sub-folder counts as one; with a name
    // given, only normal files count, so "Sub" in C:\Data is not found. Patterns ignore case, and
    // "?" also matches the single byte that is not UTF-8.
    const Case cases[] = {
        {std::nullopt, "C:\\Data", true},         // holds a folder
        {std::nullopt, "C:\\Data\\Sub\\", false}, // empty
        {std::nullopt, "C:\\Nowhere", false},
        {std::nullopt, "Q:\\", false},
        {std::nullopt, "C:\\Files\\a.txt\\", false},
        {"a.*", "C:\\Files", true},
        {"*.TXT", "C:\\Files\\", true},
        {".hidden", "C:\\Files", false}, // hidden files are not normal files
        {"Sub", "C:\\Data", false},      // nor are folders
        {"C:\\Files\\a.txt", std::nullopt, true},
        {"C:\\Files\\b.txt", std::nullopt, false},
        {latinPath, std::nullopt, true},
        {"caf?.txt", "C:\\Files", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(maker.FileOrDirExists(c.name, c.path), c.exists)
            << c.name.value_or("-").toStdString() << " " << c.path.value_or("-").toStdString();
    ::unlink(latin.c_str());
}

} // namespace
} // namespace tq
