#include "find/frmFilters.h"

#include "find/FindCommands.h"
#include "support/context/FakeFileManagerContext.h"

#include <QApplication>

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tq::find {
namespace {

// The Filter dialog shown over the window, or null.
frmFilters* openFilters() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmFilters*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Ok closes the dialog accepted with the pattern and the option chosen; Cancel closes it
// rejected. Nothing is kept: the next opening shows "*.*" and "Files Only" again.
TEST(frmFilters, OkGivesTheChoiceCancelClosesEveryOpeningStartsAfresh) {
    for (int opening = 0; opening < 2; ++opening) {
        frmFilters dialog;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Filter"));
        EXPECT_EQ(dialog.Combo1->currentText(), QStringLiteral("*.*"));
        EXPECT_TRUE(dialog.optFilesOnly->isChecked());
        EXPECT_FALSE(dialog.optFilesandFolders->isChecked() || dialog.optFoldersOnly->isChecked());
        EXPECT_EQ(dialog.chosen(), ListFilter());

        dialog.Combo1->setEditText(QStringLiteral("*.jpg"));
        dialog.optFoldersOnly->click();
        EXPECT_FALSE(dialog.optFilesOnly->isChecked()); // one group: one choice at a time
        if (opening == 0) {
            dialog.cmdOk->click();
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.chosen(),
                      (ListFilter{QStringLiteral("*.jpg"), ListFilter::Show::FoldersOnly}));
        } else {
            dialog.cmdCancel->click();
            EXPECT_EQ(dialog.result(), QDialog::Rejected);
        }
        EXPECT_FALSE(dialog.isVisible());
    }
}

// View > Filters opens the dialog over the window; closing it deletes it.
TEST(frmFilters, OpenedFromTheViewMenu) {
    tq::test::FakePlatform p;
    tq::test::FakeFileManagerContext ctx(p);
    installFindCommands(ctx.commands(), ctx);
    ctx.choose("mnuFilters");
    frmFilters* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmFilters*>(w); f && f->isVisible())
            shown = f;
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isModal());
    QPointer<frmFilters> alive(shown);
    shown->cmdCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

// Ok in View > Filters applies the choice to the list: the names that pass the pattern, the
// files, the folders or both; the folder shown is listed again at once and every folder after
// it the same way. The dialog opens on the list's filter; Cancel changes nothing.
TEST(frmFilters, OkAppliesTheChoiceToTheFileList) {
    tq::test::FakePlatform p;
    p.makeTree({{"C:\\Data\\a.txt"},
                {"C:\\Data\\b.jpg"},
                {"C:\\Data\\c.JPG"},
                {"C:\\Data\\Pics\\x.jpg"},
                {"C:\\Data\\.hidden\\"},
                {"C:\\Data\\.h.jpg"}});
    tq::test::FakeFileManagerContext ctx(p);
    installFindCommands(ctx.commands(), ctx);
    ctx.FillListView1WithFiles(QStringLiteral("C:\\Data\\"));
    const auto names = [&] {
        QStringList shown;
        for (int row = 0; row < ctx.list.items().rowCountOf(); ++row)
            shown << ctx.list.items().cell(row, 0);
        shown.sort(Qt::CaseInsensitive); // the order is the list's sorting's, not the filter's
        return shown;
    };
    const auto choose = [&](const char* pattern, QRadioButton* frmFilters::*option, bool ok) {
        ctx.choose("mnuFilters");
        frmFilters* shown = openFilters();
        EXPECT_NE(shown, nullptr);
        if (!shown)
            return;
        shown->Combo1->setEditText(QString::fromLatin1(pattern));
        (shown->*option)->click();
        (ok ? shown->cmdOk : shown->cmdCancel)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    EXPECT_EQ(names(), QStringList({"a.txt", "b.jpg", "c.JPG"}));

    const struct {
        const char* pattern;
        QRadioButton* frmFilters::*option;
        QStringList shown;
    } cases[] = {
        {"*.jpg", &frmFilters::optFilesOnly, {"b.jpg", "c.JPG"}},
        {"*.*", &frmFilters::optFilesandFolders, {"a.txt", "b.jpg", "c.JPG", "Pics"}},
        {"*.*", &frmFilters::optFoldersOnly, {"Pics"}},
        {"p*", &frmFilters::optFilesandFolders, {"Pics"}},
        {"*.txt;*.jpg", &frmFilters::optFilesOnly, {"a.txt", "b.jpg", "c.JPG"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        choose(c.pattern, c.option, true);
        EXPECT_EQ(names(), c.shown);
        EXPECT_EQ(ctx.panels[2], QStringLiteral("Total Of: %1 File(s)").arg(c.shown.size()));
    }
    ctx.choose("mnuFilters");
    frmFilters* again = openFilters();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Combo1->currentText(), QStringLiteral("*.txt;*.jpg"));
    EXPECT_TRUE(again->optFilesOnly->isChecked());
    again->cmdCancel->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    choose("*.*", &frmFilters::optFoldersOnly, false); // Cancel
    EXPECT_EQ(names(), QStringList({"a.txt", "b.jpg", "c.JPG"}));
    ctx.FillListView1WithFiles(QStringLiteral("C:\\Data\\Pics\\"));
    EXPECT_EQ(names(), QStringList({"x.jpg"}));
}

// A folder's row shows no extension or size, "File Folder" as its type and its "d"; opening it
// (a double click, Enter) goes into the folder.
TEST(frmFilters, AFoldersRowOpensTheFolder) {
    tq::test::FakePlatform p;
    p.makeTree({{"C:\\Data\\Pics.2026\\x.jpg"}, {"C:\\Data\\a.txt"}});
    tq::test::FakeFileManagerContext ctx(p);
    int filesOpened = 0;
    ctx.onRowOpened([&] { ++filesOpened; });
    ctx.setListFilter({QStringLiteral("*.*"), ListFilter::Show::FilesAndFolders});
    ctx.showFolder(QStringLiteral("C:\\Data\\"), QStringLiteral("Pics.2026"));
    const controls::ListModel& rows = ctx.list.items();
    const int row = ctx.list.selectedRow();
    ASSERT_GE(row, 0);
    EXPECT_EQ(rows.key(row), QStringLiteral("C:\\Data\\Pics.2026\\"));
    EXPECT_EQ(rows.cell(row, 1), QString());
    EXPECT_EQ(rows.cell(row, 2), QString());
    EXPECT_EQ(rows.cell(row, 3), QStringLiteral("File Folder"));
    EXPECT_EQ(rows.cell(row, 6), QStringLiteral("....d."));
    emit ctx.list.doubleClicked(ctx.list.currentIndex());
    EXPECT_EQ(ctx.location().path(), QStringLiteral("C:\\Data\\Pics.2026\\"));
    EXPECT_EQ(filesOpened, 0);
    ASSERT_EQ(rows.rowCountOf(), 1);
    ctx.list.setSelectedRow(0);
    emit ctx.list.doubleClicked(ctx.list.currentIndex());
    EXPECT_EQ(filesOpened, 1);
}

} // namespace
} // namespace tq::find
