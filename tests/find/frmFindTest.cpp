#include "find/frmFind.h"

#include "find/FindCommands.h"

#include "common/LocaleFormats.h"
#include "jobs/ThreadExecutor.h"
#include "support/FakePlatform.h"
#include "support/InlineJobRunner.h"
#include "support/VolumeGate.h"
#include "support/context/FakeFileManagerContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTreeView>

#include <gtest/gtest.h>

#include <atomic>

namespace tq::find {
namespace {

using Outcome = jobs::JobResult::Outcome;

FindServices services(platform::Platform& p) {
    return {p.files(), p.treeScan(), p.drives(), p.clock(), p.registry(), p.ui()};
}

struct FindDialogFixture : ::testing::Test {
    tq::test::FakePlatform p;
    tq::test::InlineJobRunner runner{p.ui()};
    frmFind dialog{services(p), runner};

    QStringList keys() {
        QStringList k;
        for (int i = 0; i < dialog.results().count(); ++i)
            k << dialog.results().key(i);
        return k;
    }
    // The five columns in display order: name, folder, size, type, date. `place` is the row
    // counted from 0 at the top, which must exist.
    QStringList cells(int place) {
        QStringList c;
        for (int column = 0; column < 5; ++column)
            c << dialog.results().cell(place, column);
        return c;
    }
    // Sets nothing but the pattern, so a test fills in root, text and match case before calling
    // it.
    void search(const QString& pattern) {
        dialog.txtExt->setEditText(pattern);
        dialog.cmdFind_Click();
    }
};

TEST_F(FindDialogFixture, LoadsWithEveryFilePatternAndItsFieldsInTheTabOrder) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find File"));
    EXPECT_EQ(dialog.txtExt->currentText(), QStringLiteral("*.*"));
    EXPECT_EQ(dialog.txtExt->count(), 40);
    EXPECT_EQ(dialog.results().columnCount(), 5);
    for (QLineEdit* field : {dialog.txtPath, dialog.txtText}) {
        EXPECT_TRUE(field->isEnabled());
        EXPECT_TRUE(field->focusPolicy() & Qt::TabFocus);
    }
}

// Every control stands in sight, whole and apart from the others, the root and text fields
// with their labels; Case Sensitive shows its caption whole. The dialog can be resized: the
// fields widen and the results take the room.
TEST_F(FindDialogFixture, FieldsInSightAndTheDialogResizes) {
    dialog.show();
    QCoreApplication::sendPostedEvents();
    const std::vector<QWidget*> controls = {dialog.Label1,       dialog.txtExt,   dialog.cmdFind,
                                            dialog.lblPath,      dialog.txtPath,  dialog.cmdClear,
                                            dialog.lblText,      dialog.txtText,  dialog.cmdUnload,
                                            dialog.chkMatchCase, dialog.ListView1};
    for (size_t i = 0; i < controls.size(); ++i) {
        const QWidget* w = controls[i];
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(dialog.rect().contains(w->geometry()));
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(w->geometry().intersects(controls[j]->geometry()))
                << controls[j]->objectName().toStdString();
    }
    EXPECT_EQ(dialog.lblPath->text(), QStringLiteral("&Look in"));
    EXPECT_EQ(dialog.lblPath->buddy(), dialog.txtPath);
    EXPECT_EQ(dialog.lblText->text(), QStringLiteral("&Text inside"));
    EXPECT_EQ(dialog.lblText->buddy(), dialog.txtText);
    EXPECT_EQ(dialog.chkMatchCase->text(), QStringLiteral("Case Sensitive"));
    EXPECT_GE(dialog.chkMatchCase->width(), dialog.chkMatchCase->sizeHint().width());
    EXPECT_GE(dialog.chkMatchCase->height(), dialog.chkMatchCase->sizeHint().height());

    EXPECT_LT(dialog.minimumSizeHint().width(), dialog.maximumWidth());
    const QSize list = dialog.ListView1->size();
    const int field = dialog.txtPath->width();
    const QSize button = dialog.cmdFind->size();
    dialog.resize(dialog.size() + QSize(200, 150));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dialog.ListView1->size(), list + QSize(200, 150));
    EXPECT_EQ(dialog.txtPath->width(), field + 200);
    EXPECT_EQ(dialog.cmdFind->size(), button);
}

// "In Folder" grows to show the longest folder whole, and the name, type and date theirs; a
// width the user set stays.
TEST_F(FindDialogFixture, ColumnsFitTheirTexts) {
    const QString deep = QStringLiteral("C:\\A folder with a rather long name\\And a subfolder "
                                        "with a longer name still");
    p.makeTree({{deep + QStringLiteral("\\deep.txt")}, {"C:\\top.txt"}});
    search("*.txt");
    ASSERT_EQ(dialog.results().count(), 2);
    for (int place = 0; place < 2; ++place)
        for (const int column : {0, 1, 3, 4})
            EXPECT_LE(
                dialog.ListView1->sizeHintForIndex(dialog.results().index(place, column)).width(),
                dialog.ListView1->columnWidth(column))
                << column;
    EXPECT_GT(dialog.ListView1->columnWidth(1),
              dialog.ListView1->fontMetrics().horizontalAdvance(deep.mid(2)));

    dialog.ListView1->header()->resizeSection(1, 60); // as the user drags it
    search("*.txt");
    EXPECT_EQ(dialog.ListView1->columnWidth(1), 60);
}

// Rows carry name, folder, size, type and date; the last found is the first
// row, and its key is the folder text and the name.
TEST_F(FindDialogFixture, RowsLastFoundFirstWithTheirTexts) {
    const QDateTime afternoon(QDate(2026, 12, 15), QTime(14, 30, 5));
    const QDateTime midnight(QDate(2026, 1, 2), QTime(0, 0, 0));
    // 511 stays in bytes, while 3584 is 3.5 KB and is shown as 4KB. One time is midnight because
    // such a file shows its date without a time.
    p.makeTree({{"C:\\a.txt", 511, afternoon}, {"C:\\Data\\b.jpg", 3584, midnight}});
    // The type text takes two lookups: ".txt" leads to "txtfile", whose default value is the text
    // shown. Nothing is set for ".jpg", so its type is made from the extension, "JPG File".
    p.fakeRegistry().set(platform::Hive::ClassesRoot, ".txt", "", "txtfile");
    p.fakeRegistry().set(platform::Hive::ClassesRoot, "txtfile", "", "Text Document");
    search("*.*");

    // The dates are formatted here rather than spelled out, so the test fixes how date and time
    // are joined and not how a locale writes them.
    const LocaleFormats formats;
    // Stops the test on a wrong count, since the cells of rows 0 and 1 are read next.
    ASSERT_EQ(keys(), QStringList({"\\Data\\b.jpg", "\\a.txt"}));
    EXPECT_EQ(cells(0), QStringList({"b.jpg", "\\Data", "4KB", "JPG File",
                                     formats.shortDate(midnight.date())}));
    EXPECT_EQ(cells(1), QStringList({"a.txt", "", "511Bytes", "Text Document",
                                     formats.shortDate(afternoon.date()) + ' ' +
                                         formats.longTime(afternoon.time())}));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("2 Files Named *.* DONE!!"));
    EXPECT_FALSE(dialog.searching());
}

TEST_F(FindDialogFixture, NothingFoundStillEndsDone) {
    p.makeTree({{"C:\\a.txt"}});
    search("*.xyz");
    EXPECT_EQ(dialog.results().count(), 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("0 Files Named *.xyz DONE!!"));
}

TEST_F(FindDialogFixture, RootAndTextFieldsSteerTheSearch) {
    p.makeTree({{"C:\\Data\\Sub\\x.txt"}, {"C:\\other.txt"}});
    p.writeFile("C:\\Data\\hit.txt", "a Needle");
    dialog.txtPath->setText("C:\\Data");
    dialog.txtText->setText("needle");
    search("*.txt");
    // other.txt lies outside the root and x.txt does not hold the text. "Needle" matches "needle"
    // while the case is ignored.
    EXPECT_EQ(keys(), QStringList({"C:\\Data\\hit.txt"}));
    dialog.chkMatchCase->setChecked(true);
    dialog.cmdFind_Click();
    // The empty list also shows that a new search drops the rows of the one before.
    EXPECT_EQ(keys(), QStringList());
}

// A root typed as this desktop writes paths is searched as the drive path that holds it.
TEST_F(FindDialogFixture, ANativeRootIsSearchedWhereItLies) {
    p.makeTree({{"C:\\Data\\Sub\\x.txt"}, {"C:\\other.txt"}});
    dialog.txtPath->setText(QString::fromStdString(p.native("C:\\Data")) + u'/');
    search("*.txt");
    EXPECT_EQ(keys(), QStringList({"C:\\Data\\Sub\\x.txt"}));
}

// New Search empties the fields and the list and leaves the caption and the
// check box; the next search turns the empty pattern into "*.*".
TEST_F(FindDialogFixture, NewSearchThenSearch) {
    p.makeTree({{"C:\\a.txt"}, {"C:\\b.log"}});
    dialog.chkMatchCase->setChecked(true);
    search("*.txt");
    dialog.txtPath->setText("C:\\");
    dialog.cmdClear_Click();
    EXPECT_EQ(dialog.txtExt->currentText(), QString());
    EXPECT_EQ(dialog.txtPath->text(), QString());
    EXPECT_EQ(dialog.results().count(), 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("1 Files Named *.txt DONE!!"));
    EXPECT_TRUE(dialog.chkMatchCase->isChecked());

    dialog.chkMatchCase->setChecked(false);
    dialog.cmdFind_Click();
    EXPECT_EQ(dialog.txtExt->currentText(), QStringLiteral("*.*"));
    // b.log is found too, so neither the old pattern nor the old root is still in force.
    EXPECT_EQ(dialog.results().count(), 2);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("2 Files Named *.* DONE!!"));
}

// What the buttons do while a search runs (pressed when the walk reports its
// second folder): Search stops it and starts over, New Search stops it and
// clears, Close stops it and closes.
TEST_F(FindDialogFixture, ButtonsWhileSearching) {
    p.makeTree({{"C:\\r.txt"}, {"C:\\A\\a.txt"}, {"C:\\A\\X\\x.txt"}, {"C:\\B\\b.txt"}});
    struct Case {
        const char* button;
        int rows;
        const char* caption;
        std::vector<Outcome> outcomes;
    } cases[] = {
        {"search", 4, "4 Files Named *.* DONE!!", {Outcome::Cancelled, Outcome::Succeeded}},
        {"new", 0, "Finding Files Named *.*", {Outcome::Cancelled}},
        {"close", -1, "Finding Files Named *.*", {Outcome::Cancelled}},
    };
    for (const Case& c : cases) {
        frmFind d(services(p), runner);
        d.show();
        runner.outcomes.clear();
        bool pressed = false;
        runner.onReport = [&](const jobs::JobProgress&) {
            if (pressed || runner.reports.size() < 2)
                return;
            pressed = true;
            const std::string button = c.button;
            if (button == "search")
                d.cmdFind_Click();
            else if (button == "new")
                d.cmdClear_Click();
            else
                d.cmdUnload_Click();
        };
        runner.reports.clear();
        runner.queue = true; // the search's handle is known before its walk starts
        d.cmdFind_Click();
        runner.runQueued();
        runner.queue = false;
        runner.onReport = nullptr;
        EXPECT_TRUE(pressed) << c.button;
        EXPECT_FALSE(d.searching()) << c.button;
        if (c.rows >= 0) {
            EXPECT_EQ(d.results().count(), c.rows) << c.button;
        }
        EXPECT_EQ(d.windowTitle(), QLatin1String(c.caption)) << c.button;
        EXPECT_EQ(runner.outcomes, c.outcomes) << c.button;
        EXPECT_EQ(d.isVisible(), std::string(c.button) != "close") << c.button;
    }
}

// From the main window's Find: a result opens through the shell with a double click (or Enter)
// and from its menu; "Show in Folder" lists its folder in the window with its row selected and
// the dialog gives way. Without a result under the pointer no menu shows.
TEST(FindInTheWindow, AResultOpensOrShowsInItsFolder) {
    tq::test::FakePlatform p;
    p.makeTree({{"C:\\Docs\\Old\\report.txt"}, {"C:\\Docs\\Old\\other.txt"}, {"C:\\notes.txt"}});
    tq::test::FakeFileManagerContext ctx(p);
    installFindCommands(ctx.commands(), ctx);
    ctx.FillListView1WithFiles(QStringLiteral("C:\\"));
    frmFind* dialog = showFindDialog(ctx);
    QPointer<frmFind> alive(dialog);
    auto& ui = p.fakeUi();
    dialog->ListView1_MouseUp(Qt::RightButton, QPoint(5, 5));
    EXPECT_TRUE(ui.popups.empty());

    dialog->txtExt->setEditText(QStringLiteral("*.txt"));
    dialog->cmdFind_Click();
    int place = -1;
    for (int i = 0; i < dialog->results().count(); ++i)
        if (dialog->results().row(i).name == QStringLiteral("report.txt"))
            place = i;
    ASSERT_GE(place, 0);
    EXPECT_EQ(dialog->resultPath(place), QStringLiteral("C:\\Docs\\Old\\report.txt"));
    const QModelIndex index = dialog->results().index(place, 0);
    dialog->ListView1->setCurrentIndex(index);

    emit dialog->ListView1->activated(index);
    ui.popupChoices = {QStringLiteral("&Open")};
    dialog->ListView1_MouseUp(Qt::RightButton, QPoint(5, 5));
    auto& opened = p.fakeShell().opened;
    ASSERT_EQ(opened.size(), 2u);
    for (const auto& call : opened) {
        EXPECT_EQ(call.verb, QStringLiteral("Open"));
        EXPECT_EQ(call.file, QStringLiteral("C:\\Docs\\Old\\report.txt"));
    }

    ui.popupChoices = {QStringLiteral("Show in &Folder")};
    dialog->ListView1_MouseUp(Qt::RightButton, QPoint(5, 5));
    ASSERT_EQ(ui.popups.size(), 2u);
    EXPECT_EQ(ui.popups.back().menuName, QStringLiteral("mnuResult"));
    EXPECT_EQ(ctx.location().path(), QStringLiteral("C:\\Docs\\Old\\"));
    EXPECT_EQ(ctx.selectedRowText(), QStringLiteral("report.txt"));
    EXPECT_TRUE(ui.messages.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull()) << "the dialog gives way to the window";
}

// A result whose folder has gone since the search is reported, and the dialog stays.
TEST(FindInTheWindow, AFolderGoneSinceIsReported) {
    tq::test::FakePlatform p;
    p.makeTree({{"C:\\Gone\\a.txt"}});
    tq::test::FakeFileManagerContext ctx(p);
    frmFind* dialog = showFindDialog(ctx);
    dialog->cmdFind_Click();
    ASSERT_EQ(dialog->results().count(), 1);
    dialog->ListView1->setCurrentIndex(dialog->results().index(0, 0));
    p.files().deleteFile(QStringLiteral("C:\\Gone\\a.txt"));
    p.files().removeFolder(QStringLiteral("C:\\Gone"));
    p.fakeUi().popupChoices = {QStringLiteral("Show in &Folder")};
    dialog->ListView1_MouseUp(Qt::RightButton, QPoint(5, 5));
    ASSERT_EQ(p.fakeUi().messages.size(), 1u);
    EXPECT_EQ(p.fakeUi().messages[0].title, QStringLiteral("frmFind.ShowInFolder"));
    EXPECT_TRUE(dialog->isVisible());
    dialog->close();
}

// A result opened while its volume is silent: the dialog and the window go on at once, and the
// open call is made off the window's thread when the volume answers.
TEST(FindInTheWindow, AResultIsOpenedOffTheWindowsThread) {
    tq::test::FakePlatform p;
    p.makeTree({{"C:\\Docs\\report.txt"}});
    jobs::ThreadExecutor executor{{.contents = std::chrono::milliseconds(0), .facts = {}}};
    tq::test::VolumeGate gate;
    std::atomic<bool> onWindowThread = false;
    p.fakeShell().beforeOpen = [&](const QString&) {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            onWindowThread = true;
        else
            gate.wait();
    };
    tq::test::FakeFileManagerContext ctx(p);
    ctx.useExecutor(executor);
    frmFind* dialog = showFindDialog(ctx);
    dialog->txtExt->setEditText(QStringLiteral("*.txt"));
    dialog->cmdFind_Click();
    ASSERT_EQ(dialog->results().count(), 1);
    const QModelIndex index = dialog->results().index(0, 0);
    dialog->ListView1->setCurrentIndex(index);

    emit dialog->ListView1->activated(index);
    EXPECT_FALSE(onWindowThread);
    gate.open();
    executor.waitUntilNoneRunning();
    ASSERT_EQ(p.fakeShell().opened.size(), 1u);
    EXPECT_EQ(p.fakeShell().opened[0].file, QStringLiteral("C:\\Docs\\report.txt"));
    dialog->close();
}

} // namespace
} // namespace tq::find
