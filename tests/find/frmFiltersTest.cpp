#include "find/frmFilters.h"

#include <QComboBox>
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

} // namespace
} // namespace tq::find
