#include "find/frmFind.h"

#include "common/LocaleFormats.h"
#include "support/FakePlatform.h"
#include "support/InlineJobRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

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
    QStringList cells(int place) {
        QStringList c;
        for (int column = 0; column < 5; ++column)
            c << dialog.results().cell(place, column);
        return c;
    }
    void search(const QString& pattern) {
        dialog.txtExt->setEditText(pattern);
        dialog.cmdFind_Click();
    }
};

TEST_F(FindDialogFixture, LoadsWithEveryFilePatternAndHiddenFieldsInTheTabOrder) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find File"));
    EXPECT_EQ(dialog.txtExt->currentText(), QStringLiteral("*.*"));
    EXPECT_EQ(dialog.txtExt->count(), 40);
    EXPECT_EQ(dialog.results().columnCount(), 5);
    for (QLineEdit* hidden : {dialog.txtPath, dialog.txtText}) {
        EXPECT_GE(hidden->geometry().top(),
                  dialog.height()); // below the client area
        EXPECT_TRUE(hidden->isEnabled());
        EXPECT_TRUE(hidden->focusPolicy() & Qt::TabFocus);
    }
}

// Rows carry name, folder, size, type and date; the last found is the first
// row, and its key is the folder text and the name.
TEST_F(FindDialogFixture, RowsLastFoundFirstWithTheirTexts) {
    const QDateTime afternoon(QDate(2026, 12, 15), QTime(14, 30, 5));
    const QDateTime midnight(QDate(2026, 1, 2), QTime(0, 0, 0));
    p.makeTree({{"C:\\a.txt", 511, afternoon}, {"C:\\Data\\b.jpg", 3584, midnight}});
    p.fakeRegistry().set(platform::Hive::ClassesRoot, ".txt", "", "txtfile");
    p.fakeRegistry().set(platform::Hive::ClassesRoot, "txtfile", "", "Text Document");
    search("*.*");

    const LocaleFormats formats;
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
    EXPECT_EQ(keys(), QStringList({"C:\\Data\\hit.txt"}));
    dialog.chkMatchCase->setChecked(true);
    dialog.cmdFind_Click();
    EXPECT_EQ(keys(), QStringList());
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

} // namespace
} // namespace tq::find
