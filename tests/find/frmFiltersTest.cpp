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

// Whatever the user picks, Ok keeps the dialog open and nothing is kept: the next opening shows
// "*.*" and "Files Only" again. Cancel closes it.
TEST(frmFilters, OkDoesNothingCancelClosesEveryOpeningStartsAfresh) {
    for (int opening = 0; opening < 2; ++opening) {
        frmFilters dialog;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Filter"));
        EXPECT_EQ(dialog.Combo1->currentText(), QStringLiteral("*.*"));
        EXPECT_TRUE(dialog.optFilesOnly->isChecked());
        EXPECT_FALSE(dialog.optFilesandFolders->isChecked() || dialog.optFoldersOnly->isChecked());

        dialog.Combo1->setEditText(QStringLiteral("*.jpg"));
        dialog.optFoldersOnly->click();
        EXPECT_FALSE(dialog.optFilesOnly->isChecked()); // one group: one choice at a time
        dialog.cmdOk->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), 0);

        dialog.cmdCancel->click();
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

} // namespace
} // namespace tq::find
