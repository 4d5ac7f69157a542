#include "commands/OpenCommands.h"
#include "commands/PropertiesSheet.h"
#include "commands/frmRun.h"
#include "common/ShellCalls.h"
#include "controls/ListView.h"
#include "support/context/FakeFileManagerContext.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tq {
namespace {

using test::ShellOpenCall;

struct OpenCommandsTest : ::testing::Test {
    test::FakePlatform p;
    test::FakeFileManagerContext ctx{p};
    std::vector<ShellOpenCall>& opened = p.fakeShell().opened;
    QString programFolder = programFolderPath(p.files());

    void SetUp() override { installOpenCommands(ctx.commands(), ctx); }

    void doubleClick(const QString& folder, const QString& name) {
        ctx.showFolder(folder, name);
        emit ctx.list.doubleClicked(ctx.list.items().index(ctx.list.selectedRow(), 0));
    }
    // The captions under "&Go" between the recent-files separator and the next separator.
    QStringList goMenuEntries() {
        QStringList entries;
        bool inside = false;
        for (QAction* a : ctx.menu(QStringLiteral("mnuGo"))->actions()) {
            if (a->objectName() == QLatin1String("mnuLine78"))
                break;
            if (inside)
                entries << a->text();
            inside = inside || a->objectName() == QLatin1String("mnuRecentFiles");
        }
        return entries;
    }
    void expectOpenRecord(const ShellOpenCall& call, const QString& file, QWidget* owner) {
        EXPECT_EQ(call.owner, owner);
        EXPECT_EQ(call.verb, QStringLiteral("Open"));
        EXPECT_EQ(call.file, file);
        EXPECT_EQ(call.parameters, QString());
        EXPECT_EQ(call.directory, programFolder);
        EXPECT_EQ(call.showCommand, 1);
    }
};

// "&Open", the Recycle Bin's "Open" and a double-click all pass the joined path with the
// shell's open record; without a selected row they do nothing.
TEST_F(OpenCommandsTest, OpenRecordForTheSelectedFile) {
    p.makeTree({{QStringLiteral("C:\\Data\\notes.txt"), 5}, {QStringLiteral("C:\\Empty\\")}});
    for (const char* command : {"mnuOpenFile", "mnuRBOpen", ""}) {
        SCOPED_TRACE(command);
        opened.clear();
        if (*command) {
            ctx.showFolder(QStringLiteral("C:\\Data\\"), QStringLiteral("notes.txt"));
            ctx.choose(QLatin1String(command));
        } else {
            doubleClick(QStringLiteral("C:\\Data\\"), QStringLiteral("notes.txt"));
        }
        ASSERT_EQ(opened.size(), 1u);
        expectOpenRecord(opened[0], QStringLiteral("C:\\Data\\notes.txt"), ctx.ownerWindow());

        opened.clear();
        ctx.showFolder(QStringLiteral("C:\\Empty\\"));
        if (*command)
            ctx.choose(QLatin1String(command));
        else
            ctx.choose(QStringLiteral("mnuFileProperties"));
        EXPECT_TRUE(opened.empty());
    }
    EXPECT_TRUE(p.fakeShell().executedEx.empty());
    EXPECT_EQ(p.fakeUi().busyDepth, 0);
}

// Nine different double-clicks leave the last eight, oldest first; a file clicked twice stands
// twice; choosing an entry opens its path through the shell, even a ".zip".
TEST_F(OpenCommandsTest, RecentFilesKeepTheLastEightOldestFirst) {
    for (int i = 1; i <= 9; ++i)
        p.makeTree({{QStringLiteral("C:\\R&D\\f%1.txt").arg(i), 1}});
    p.makeTree({{QStringLiteral("C:\\R&D\\Backup.zip"), 1}});
    for (int i = 1; i <= 9; ++i)
        doubleClick(QStringLiteral("C:\\R&D\\"), QStringLiteral("f%1.txt").arg(i));
    QStringList expected;
    for (int i = 2; i <= 9; ++i)
        expected << QStringLiteral("C:\\R&&D\\f%1.txt").arg(i);
    EXPECT_EQ(goMenuEntries(), expected);

    doubleClick(QStringLiteral("C:\\R&D\\"), QStringLiteral("f9.txt"));
    expected.removeFirst();
    expected << QStringLiteral("C:\\R&&D\\f9.txt");
    EXPECT_EQ(goMenuEntries(), expected);

    // An entry opens what it names: the path itself, not the caption's escaped form.
    opened.clear();
    doubleClick(QStringLiteral("C:\\R&D\\"), QStringLiteral("Backup.zip")); // via UnZip
    ASSERT_TRUE(opened.empty());
    QList<QAction*> items = ctx.menu(QStringLiteral("mnuGo"))->actions();
    auto last = std::find_if(items.rbegin(), items.rend(), [](QAction* a) {
        return a->objectName() == QLatin1String("mnuRecentFiles") && !a->isSeparator();
    });
    ASSERT_NE(last, items.rend());
    (*last)->trigger();
    ASSERT_EQ(opened.size(), 1u);
    expectOpenRecord(opened[0], QStringLiteral("C:\\R&D\\Backup.zip"), ctx.ownerWindow());
}

// A double-clicked Backup.ZIP goes to the UnZip command (whatever its menu state, which it
// keeps), starts nothing and is remembered.
TEST_F(OpenCommandsTest, ZipDoubleClickShowsUnZipAndIsRemembered) {
    p.makeTree({{QStringLiteral("C:\\Data\\Backup.ZIP"), 1}});
    int unzipShown = 0;
    bool enabledWhileShown = false;
    QAction* unzip = ctx.item(QStringLiteral("mnuUnzip"));
    ctx.commands().wire(QStringLiteral("mnuUnzip"), [&] {
        ++unzipShown;
        enabledWhileShown = unzip->isEnabled();
    });
    unzip->setEnabled(false);
    doubleClick(QStringLiteral("C:\\Data\\"), QStringLiteral("Backup.ZIP"));
    EXPECT_EQ(unzipShown, 1);
    EXPECT_TRUE(enabledWhileShown);
    EXPECT_FALSE(unzip->isEnabled());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(goMenuEntries(), QStringList{QStringLiteral("C:\\Data\\Backup.ZIP")});
    EXPECT_EQ(p.fakeUi().busyDepth, 0);
}

// The Run dialog starts on the program's folder; "&Ok" is enabled exactly while the box holds
// text; Browse replaces the text unless cancelled; "&Ok" opens the whole text, owned by the
// dialog.
TEST_F(OpenCommandsTest, RunDialog) {
    frmRun run(p.files(), p.shell(), p.registry(), p.ui(), nullptr);
    EXPECT_EQ(run.txtLocation->text(), p.files().programFolder());
    EXPECT_TRUE(run.cmdOk->isEnabled());
    const std::pair<QString, bool> edits[] = {
        {QString(), false}, {QStringLiteral("x"), true}, {QString(), false}};
    for (const auto& [text, enabled] : edits) {
        run.txtLocation->setText(text);
        EXPECT_EQ(run.cmdOk->isEnabled(), enabled) << text.toStdString();
    }

    p.fakeUi().fileAnswers = {QStringLiteral("C:\\Tools\\a b.sh"), std::nullopt};
    run.cmdBrowse->click();
    EXPECT_EQ(run.txtLocation->text(), QStringLiteral("C:\\Tools\\a b.sh"));
    run.cmdBrowse->click();
    EXPECT_EQ(run.txtLocation->text(), QStringLiteral("C:\\Tools\\a b.sh"));
    EXPECT_EQ(p.fakeUi().fileDialogTitles,
              (std::vector<QString>{QStringLiteral("Browse For File"),
                                    QStringLiteral("Browse For File")}));

    run.cmdOk->click();
    ASSERT_EQ(opened.size(), 1u);
    expectOpenRecord(opened[0], QStringLiteral("C:\\Tools\\a b.sh"), &run);
    EXPECT_EQ(run.result(), QDialog::Accepted);
}

// Where no program opens a file's type, each way of opening it says so in one box naming the
// file and its type; a file that opens, or fails otherwise, shows nothing.
TEST_F(OpenCommandsTest, NoProgramForTheTypeIsSaidOnce) {
    p.makeTree(
        {{QStringLiteral("C:\\Data\\notes.xyz"), 5}, {QStringLiteral("C:\\Data\\README"), 5}});
    const auto openEach = [&](const QString& name) {
        ctx.showFolder(QStringLiteral("C:\\Data\\"), name);
        ctx.choose(QStringLiteral("mnuOpenFile"));
        doubleClick(QStringLiteral("C:\\Data\\"), name);
        const QList<QAction*> items = ctx.menu(QStringLiteral("mnuGo"))->actions();
        const auto recent = std::find_if(items.rbegin(), items.rend(), [](QAction* a) {
            return a->objectName() == QLatin1String("mnuRecentFiles") && !a->isSeparator();
        });
        ASSERT_NE(recent, items.rend());
        (*recent)->trigger();
        frmRun run(p.files(), p.shell(), p.registry(), p.ui(), nullptr);
        run.txtLocation->setText(QStringLiteral("C:\\Data\\") + name);
        run.cmdOk->click();
    };
    const struct {
        intptr_t result;
        const char* name;
        const char* message; // shown once per way of opening, or none
    } cases[] = {
        {31, "notes.xyz", "No Program Is Set To Open notes.xyz (XYZ File)"},
        {31, "README", "No Program Is Set To Open README"},
        {42, "notes.xyz", nullptr},
        {2, "notes.xyz", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.fakeShell().openResult = c.result;
        p.fakeUi().messages.clear();
        opened.clear();
        openEach(QLatin1String(c.name));
        EXPECT_EQ(opened.size(), 4u);
        if (!c.message) {
            EXPECT_TRUE(p.fakeUi().messages.empty());
            continue;
        }
        ASSERT_EQ(p.fakeUi().messages.size(), 4u);
        for (const test::ShownMessage& m : p.fakeUi().messages) {
            EXPECT_EQ(m.text, QLatin1String(c.message));
            EXPECT_EQ(m.title, QStringLiteral("Tamsel Quillon"));
            EXPECT_EQ(m.buttons, platform::MsgButtons::OkOnly);
        }
        EXPECT_EQ(p.fakeUi().busyDepth, 0);
    }
}

// New Window opens FileManager.exe in the program's folder, working there, with the window's
// folder as its one parameter (quoted, a quote in it written three times), so that the new
// window opens where this one is.
TEST_F(OpenCommandsTest, NewWindowStartsTheProgramOnTheWindowsFolder) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("C:\\My Data\\"), QStringLiteral("\"C:\\My Data\\\"")},
        {QStringLiteral("C:\\say \"hi\"\\"), QStringLiteral("\"C:\\say \"\"\"hi\"\"\"\\\"")},
    };
    for (const auto& [folder, parameters] : cases) {
        p.makeFolder(folder);
        ctx.showFolder(folder);
        opened.clear();
        ctx.choose(QStringLiteral("mnuNewWindow"));
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].file, programFolder + QStringLiteral("\\FileManager.exe"));
        EXPECT_EQ(opened[0].verb, QStringLiteral("Open"));
        EXPECT_EQ(opened[0].parameters, parameters);
        EXPECT_EQ(opened[0].directory, programFolder);
        EXPECT_EQ(opened[0].showCommand, 1);
        EXPECT_EQ(opened[0].owner, ctx.ownerWindow());
    }
}

// Each properties command asks for its path's sheet with the properties record; a result of
// 42 is success, 32 or 0 shows that command's failure message.
TEST_F(OpenCommandsTest, PropertiesCommandsAndTheirFailureMessages) {
    p.makeTree({{QStringLiteral("C:\\Data\\notes.txt"), 5}});
    struct Case {
        const char* command;
        QString path;
        QString text;
        QString title;
    };
    const Case cases[] = {
        {"mnuFileProperties", QStringLiteral("C:\\Data\\notes.txt"), QStringLiteral("Error"),
         QStringLiteral("Tamsel Quillon")},
        {"mnuProperties", QStringLiteral("C:\\Data\\"),
         QStringLiteral("Error In Properties Window"), QStringLiteral("Error")},
        {"mnuRFProperties", QStringLiteral("C:\\Data\\"),
         QStringLiteral("Error In Properties Window"), QStringLiteral("Error")},
        {"mnuRecycleBinProperties", QStringLiteral("C:\\Recycled\\"),
         QStringLiteral("Error In Properties Window"), QStringLiteral("Error")},
    };
    for (const Case& c : cases) {
        for (const intptr_t result : {42, 32, 0}) {
            SCOPED_TRACE(std::string(c.command) + " " + std::to_string(result));
            ctx.showFolder(QStringLiteral("C:\\Data\\"), QStringLiteral("notes.txt"));
            p.fakeShell().executedEx.clear();
            p.fakeUi().messages.clear();
            p.fakeShell().propertiesResults = {result};
            ctx.choose(QLatin1String(c.command));

            ASSERT_EQ(p.fakeShell().executedEx.size(), 1u);
            const platform::ShellExecuteInfo& info = p.fakeShell().executedEx[0];
            EXPECT_EQ(info.cbSize, 60u);
            EXPECT_EQ(info.fMask, 0x44Cu);
            EXPECT_EQ(info.hwnd, ctx.ownerWindow());
            EXPECT_EQ(info.lpVerb, QStringLiteral("properties"));
            EXPECT_EQ(info.lpFile, c.path);
            EXPECT_TRUE(info.lpParameters.isEmpty() && info.lpDirectory.isEmpty());
            EXPECT_EQ(info.nShow, 0);
            EXPECT_EQ(info.hInstApp, 0);

            if (result > 32) {
                EXPECT_TRUE(p.fakeUi().messages.empty());
            } else {
                ASSERT_EQ(p.fakeUi().messages.size(), 1u);
                EXPECT_EQ(p.fakeUi().messages[0].text, c.text);
                EXPECT_EQ(p.fakeUi().messages[0].title, c.title);
                EXPECT_EQ(p.fakeUi().messages[0].buttons, platform::MsgButtons::OkOnly);
            }
        }
    }
}

// With the program's own sheets behind the shell, File > Properties shows the current folder's
// sheet, its count run as a job on the window's runner, and "File Properties" (where the
// toolbar's Properties goes too) the selected file's.
TEST_F(OpenCommandsTest, PropertiesCommandsShowTheProgramsSheets) {
    p.makeTree({{QStringLiteral("C:\\Data\\notes.txt"), 5}, {QStringLiteral("C:\\Data\\Sub\\")}});
    const auto sheets = [] {
        QStringList titles;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* sheet = qobject_cast<PropertiesSheet*>(w); sheet && sheet->isVisible())
                titles << sheet->windowTitle() + u'|' + sheet->lblContains->text();
        titles.sort();
        return titles;
    };
    ctx.showFolder(QStringLiteral("C:\\Data\\"), QStringLiteral("notes.txt"));
    ctx.choose(QStringLiteral("mnuProperties"));
    EXPECT_EQ(ctx.jobs.outcomes, std::vector{jobs::JobResult::Outcome::Succeeded});
    ctx.choose(QStringLiteral("mnuFileProperties"));
    EXPECT_EQ(sheets(), QStringList({"Data Properties|1 File, 1 Folder", "notes.txt Properties|"}));
    EXPECT_EQ(ctx.jobs.outcomes.size(), 1u);
    EXPECT_TRUE(p.fakeUi().messages.empty());
}

} // namespace
} // namespace tq
