#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "jobs/InlineExecutor.h"
#include "support/FakePlatform.h"
#include "support/HeaderClicks.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tq {
namespace {

// Commands (Delete, Rename, ...) act on the list's current row, so the highlight must stay on
// the file the user chose, never on a row position: after a start on that file, through header
// clicks on every column in both orders, and through a refresh that lists the folder anew (with
// a file added and one removed, which shifts every position). Checks follow their files too.
class SelectionFollowsFilesTest : public ::testing::Test {
protected:
    // Names whose order on disk, by size, by type and by name all differ.
    const QStringList files = {QStringLiteral("zeta.txt"),     QStringLiteral("Alpha.doc"),
                               QStringLiteral("mid.zip"),      QStringLiteral("b.bin"),
                               QStringLiteral("oversize.zip"), QStringLiteral("absolute.zip"),
                               QStringLiteral("k.png")};

    void startOn(const QString& name) {
        p.makeFolder(QStringLiteral("C:\\Data"));
        for (int i = 0; i < files.size(); ++i)
            p.writeFile(QStringLiteral("C:\\Data\\") + files[i], QByteArray((i * 37) % 11, 'x'));
        w = std::make_unique<frmFileManager>(p, executor, nullptr,
                                             FolderTarget{QStringLiteral("C:\\Data\\"), name});
        w->show();
    }
    controls::ListView& list() { return *w->ListView1; }
    QString current() {
        const int row = list().selectedRow();
        return row < 0 ? QString() : list().items().cell(row, 0);
    }
    int row(const QString& name) {
        for (int i = 0; i < list().items().rowCountOf(); ++i)
            if (list().items().cell(i, 0) == name)
                return i;
        return -1;
    }
    void clickHeader(int column) { test::clickHeader(*list().header(), column); }

    test::FakePlatform p;

    jobs::InlineExecutor executor;
    std::unique_ptr<frmFileManager> w;
};

TEST_F(SelectionFollowsFilesTest, TheChosenFileStaysCurrentAndCheckedFilesStayChecked) {
    for (const QString& chosen : files) {
        SCOPED_TRACE(chosen.toStdString());
        const QString other = chosen == files[0] ? files[1] : files[0];
        startOn(chosen);
        EXPECT_EQ(current(), chosen) << "at the start";
        list().items().setChecked(row(other), true);

        for (int column = 0; column < list().items().columnCountOf(); ++column)
            for (int click = 0; click < 2; ++click) {
                clickHeader(column);
                EXPECT_EQ(current(), chosen) << "column " << column << " click " << click;
                EXPECT_TRUE(list().items().isChecked(row(other))) << "column " << column;
            }

        p.writeFile(QStringLiteral("C:\\Data\\0first.txt"));
        const QString gone = chosen == files[2] || other == files[2] ? files[3] : files[2];
        std::filesystem::remove(p.native(QStringLiteral("C:\\Data\\") + gone));
        w->action(QStringLiteral("mnuRefresh1"))->trigger();
        EXPECT_EQ(row(gone), -1);
        EXPECT_EQ(current(), chosen) << "after a refresh";
        EXPECT_TRUE(list().items().isChecked(row(other))) << "after a refresh";
        EXPECT_FALSE(list().items().isChecked(row(chosen)));

        w.reset();
        std::filesystem::remove_all(p.native(QStringLiteral("C:\\Data")));
    }
}

} // namespace
} // namespace tq
