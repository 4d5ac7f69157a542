#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "jobs/InlineExecutor.h"
#include "support/FakePlatform.h"

#include <QAction>

#include <gtest/gtest.h>

#include <memory>

namespace tq {
namespace {

// The window on C:\Data\ with a.txt selected: the opening commands are wired to its menus, its
// toolbar and its list.
class OpenWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        p.makeTree({{QStringLiteral("C:\\Data\\a.txt"), 3}});
        p.fakeSettings().values[QStringLiteral("Tamsel Quillon/Settings/Directory")] =
            QStringLiteral("C:\\Data\\");
        w = std::make_unique<frmFileManager>(p, executor);
        w->ListView1->setSelectedRow(0);
    }

    test::FakePlatform p;

    jobs::InlineExecutor executor;
    std::unique_ptr<frmFileManager> w;
};

// File > "&Properties" shows the current folder's sheet; the toolbar's Properties the
// selected file's.
TEST_F(OpenWindowTest, PropertiesOfTheFolderAndOfTheFile) {
    p.fakeShell().propertiesResults = {42, 42};
    w->action(QStringLiteral("mnuProperties"))->trigger();
    w->tbToolBar->button(QStringLiteral("Properties"))->trigger();
    ASSERT_EQ(p.fakeShell().executedEx.size(), 2u);
    EXPECT_EQ(p.fakeShell().executedEx[0].lpFile, QStringLiteral("C:\\Data\\"));
    EXPECT_EQ(p.fakeShell().executedEx[1].lpFile, QStringLiteral("C:\\Data\\a.txt"));
    EXPECT_EQ(p.fakeShell().executedEx[1].hwnd, w.get());
}

// A double-click in the window's list opens the row's file, owned by the window.
TEST_F(OpenWindowTest, DoubleClickOpensTheFile) {
    emit w->ListView1->doubleClicked(w->ListView1->items().index(0, 0));
    ASSERT_EQ(p.fakeShell().opened.size(), 1u);
    EXPECT_EQ(p.fakeShell().opened[0].file, QStringLiteral("C:\\Data\\a.txt"));
    EXPECT_EQ(p.fakeShell().opened[0].owner, w.get());
}

} // namespace
} // namespace tq
