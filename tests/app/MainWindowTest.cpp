#include "app/frmFileManager.h"
#include "controls/ListView.h"
#include "controls/Twips.h"
#include "jobs/InlineExecutor.h"
#include "support/FakePlatform.h"
#include "support/VolumeGate.h"
#include "zipview/ZipBytes.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tq {
namespace {

const QString store = QStringLiteral("Tamsel Quillon/Settings/");

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.writeFile(QStringLiteral("C:\\b.txt"), "bb");
        platform.writeFile(QStringLiteral("C:\\a.txt"), "a");
        platform.makeFolder(QStringLiteral("C:\\Data"));
        platform.writeFile(QStringLiteral("C:\\Data\\x.txt"));
        platform.writeFile(QStringLiteral("C:\\pack.zip"), "PK");
    }

    std::unique_ptr<frmFileManager> start() {
        auto window = std::make_unique<frmFileManager>(platform, executor);
        window->endProgram = [this] { ++endCalls; };
        return window;
    }
    void set(const char* key, const QString& value) {
        platform.fakeSettings().values[store + QString::fromLatin1(key)] = value;
    }
    QString stored(const char* key) {
        return platform.fakeSettings().values.value(store + QString::fromLatin1(key));
    }
    QStringList& writes() { return platform.fakeSettings().writes; }
    static int px(double twips, const QWidget& w) { return controls::twipsToPixels(twips, &w); }
    static QString tw(int pixels, const QWidget& w) {
        return QString::number(std::llround(controls::pixelsToTwips(pixels, &w)));
    }
    // Lets the window's pending layout requests run, as the event loop would.
    static void settle() { QCoreApplication::sendPostedEvents(); }

    test::FakePlatform platform;

    jobs::InlineExecutor executor;
    int endCalls = 0;
};

// A first start with nothing stored and no home folder: a normal window centred on the screen,
// listing the process's current directory (C:\ here), sorted by name, with the start-up's
// marks, captions and panel texts.
TEST_F(MainWindowTest, FirstStartWithEmptyStore) {
    platform.fakeDrives().drive(u'C')->space = {5ULL << 30, 10ULL << 30, 6ULL << 30};
    auto w = start();
    EXPECT_FALSE(w->isMaximized());
    EXPECT_EQ(w->geometry().center(), w->screen()->availableGeometry().center());
    EXPECT_EQ(w->CurrentFolder(), QStringLiteral("C:\\"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tamsel Quillon   --->  C:\\"));
    auto& rows = w->ListView1->items();
    ASSERT_EQ(rows.rowCountOf(), 3);
    EXPECT_EQ(rows.cell(0, 0), QStringLiteral("a.txt"));
    EXPECT_EQ(rows.cell(2, 0), QStringLiteral("pack.zip"));
    EXPECT_TRUE(rows.isSorted());
    EXPECT_EQ(rows.sortOrder(), Qt::AscendingOrder);
    EXPECT_EQ(rows.sortColumn(), 0);
    EXPECT_TRUE(w->ListView1->checkBoxes());
    EXPECT_TRUE(w->ListView1->fullRowSelect());
    EXPECT_FALSE(w->ListView1->gridLines());
    EXPECT_EQ(w->ListView1->viewStyle(), 3);
    EXPECT_EQ(w->panelText(1), QStringLiteral("C: 10.00 GB (5.00 GB Free)"));
    EXPECT_EQ(w->panelText(2), QStringLiteral("Total Of: 3 File(s)"));
    EXPECT_EQ(w->panelText(3), QStringLiteral("0 Selected 0 Bytes"));
    EXPECT_FALSE(w->tbToolBar->button(QStringLiteral("back"))->isEnabled());
    EXPECT_TRUE(writes().isEmpty());
}

// A first start (nothing stored) opens on the user's home, the tree opened down to it and showing
// it selected, in a window centred on the screen, two thirds of it or wider, wide enough that
// the tree's quarter shows its names whole. The window's design is kept: the tree takes the left
// quarter.
TEST_F(MainWindowTest, FirstStartOpensOnTheHomeFolderAtASizeThatFitsTheScreen) {
    platform.makeFolder(QStringLiteral("C:\\home"));
    platform.makeFolder(QStringLiteral("C:\\home\\tester"));
    platform.writeFile(QStringLiteral("C:\\home\\tester\\notes.txt"));
    auto w = start();
    w->show();
    settle();
    EXPECT_EQ(w->CurrentFolder(), QStringLiteral("C:\\home\\tester\\"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tamsel Quillon   --->  C:\\home\\tester\\"));
    ASSERT_EQ(w->ListView1->items().rowCountOf(), 1);
    EXPECT_EQ(w->ListView1->items().cell(0, 0), QStringLiteral("notes.txt"));

    QTreeWidget& tree = *w->TreeView1;
    // The tree opens down to the start folder once the window has painted.
    ASSERT_TRUE(test::runEventsUntil([&] { return tree.currentItem() != nullptr; }));
    const QTreeWidgetItem* node = tree.currentItem();
    EXPECT_EQ(node->text(0), QStringLiteral("tester"));
    EXPECT_TRUE(node->isSelected());
    for (const QTreeWidgetItem* up = node->parent(); up; up = up->parent())
        EXPECT_TRUE(up->isExpanded()) << up->text(0).toStdString();
    EXPECT_TRUE(tree.viewport()->rect().contains(tree.visualItemRect(node)));

    const QRect screen = w->screen()->availableGeometry();
    EXPECT_FALSE(w->isMaximized());
    EXPECT_TRUE(screen.contains(w->frameGeometry()));
    QRect centred(QPoint(), w->size()); // the frame placed where the window's own area centres
    centred.moveCenter(screen.center());
    EXPECT_LE((w->pos() - centred.topLeft()).manhattanLength(), 2);
    EXPECT_GE(w->width(), screen.width() * 2 / 3);
    EXPECT_GE(w->height(), screen.height() * 2 / 3);
    EXPECT_LE(static_cast<QAbstractItemView&>(tree).sizeHintForColumn(0), tree.viewport()->width());
    EXPECT_NEAR(tree.width(), w->centralWidget()->width() / 4, 1);
    EXPECT_TRUE(writes().isEmpty());
}

// A folder stored wins over the home folder.
TEST_F(MainWindowTest, AStoredFolderWinsOverTheHomeFolder) {
    platform.makeTree({{QStringLiteral("C:\\home\\tester\\")}});
    set("Directory", QStringLiteral("C:\\Data\\"));
    EXPECT_EQ(start()->CurrentFolder(), QStringLiteral("C:\\Data\\"));
}

// The stored folder is listed when it can be; one that is gone or is a file (an archive shown
// when the settings were saved) starts in the current directory instead.
TEST_F(MainWindowTest, StartFolderFromStore) {
    const struct {
        QString stored;
        QString current;
        int rows;
    } cases[] = {
        {QStringLiteral("C:\\Data\\"), QStringLiteral("C:\\Data\\"), 1},
        {QStringLiteral("C:\\Data"), QStringLiteral("C:\\Data\\"), 1},
        {QStringLiteral("C:\\Gone\\"), QStringLiteral("C:\\"), 3},
        {QStringLiteral("C:\\pack.zip"), QStringLiteral("C:\\"), 3},
        {QStringLiteral("Q:\\"), QStringLiteral("C:\\"), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        set("Directory", c.stored);
        auto w = start();
        EXPECT_EQ(w->CurrentFolder(), c.current);
        EXPECT_EQ(w->ListView1->items().rowCountOf(), c.rows);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Tamsel Quillon   --->  ") + c.current);
        EXPECT_TRUE(platform.fakeUi().messages.empty());
    }
}

// Closing with "S&ave Settings On Exit" checked, in each window state: what is written, in
// order, and how the next start opens.
TEST_F(MainWindowTest, ClosingSavesByWindowState) {
    enum class How { Normal, Maximized, Minimized };
    for (const How how : {How::Normal, How::Maximized, How::Minimized}) {
        SCOPED_TRACE(static_cast<int>(how));
        set("MainLeft", QStringLiteral("2000"));
        set("MainTop", QStringLiteral("1500"));
        set("MainWidth", QStringLiteral("9000"));
        set("MainHeight", QStringLiteral("7000"));
        set("Maximized", QStringLiteral("0"));
        set("Directory", QStringLiteral("C:\\Data\\"));
        writes().clear();
        auto w = start();
        w->show();
        w->move(100, 80);
        w->resize(500, 400);
        if (how == How::Maximized)
            w->showMaximized();
        if (how == How::Minimized)
            w->showMinimized();
        w->close();

        QStringList expected;
        if (how == How::Normal)
            expected << QStringLiteral("MainLeft=") + tw(100, *w)
                     << QStringLiteral("MainTop=") + tw(80, *w)
                     << QStringLiteral("MainWidth=") + tw(500, *w)
                     << QStringLiteral("MainHeight=") + tw(400, *w)
                     << QStringLiteral("Maximized=0");
        if (how == How::Maximized)
            expected << QStringLiteral("Maximized=1");
        expected << QStringLiteral("Directory=C:\\Data\\") << QStringLiteral("ViewMode=3");
        EXPECT_EQ(writes(), expected);
        w.reset();

        auto next = start();
        EXPECT_EQ(next->isMaximized(), how == How::Maximized);
        if (how == How::Normal) {
            EXPECT_EQ(next->geometry(), QRect(100, 80, 500, 400));
        } else if (how == How::Minimized) {
            EXPECT_EQ(next->pos(), QPoint(px(2000, *next), px(1500, *next)));
        }
    }
}

// "&Save Settings Now" writes at once and turns saving on exit off, so moving and closing
// afterwards writes nothing; choosing "S&ave Settings On Exit" again makes closing save. A
// normal window saved now after a maximized start also records that it is no longer maximized.
TEST_F(MainWindowTest, SaveSettingsNowThenMoveAndClose) {
    set("Maximized", QStringLiteral("1"));
    auto w = start();
    w->show();
    w->showNormal();
    w->move(120, 90);
    w->resize(600, 420);
    QAction* now = w->action(QStringLiteral("mnuSaveNow"));
    QAction* onExit = w->action(QStringLiteral("mnuSaveExit"));
    now->trigger();
    EXPECT_TRUE(now->isChecked());
    EXPECT_FALSE(onExit->isChecked());
    const QStringList savedNow{QStringLiteral("MainLeft=") + tw(120, *w),
                               QStringLiteral("MainTop=") + tw(90, *w),
                               QStringLiteral("MainWidth=") + tw(600, *w),
                               QStringLiteral("MainHeight=") + tw(420, *w),
                               QStringLiteral("Maximized=0"),
                               QStringLiteral("Directory=C:\\"),
                               QStringLiteral("ViewMode=3")};
    EXPECT_EQ(writes(), savedNow);
    now->trigger(); // a second choice saves again and keeps the marks
    EXPECT_EQ(writes().size(), 2 * savedNow.size());
    EXPECT_TRUE(now->isChecked());

    w->move(300, 200);
    w->close();
    EXPECT_EQ(writes().size(), 2 * savedNow.size());
    EXPECT_EQ(stored("MainLeft"), tw(120, *w));
    w.reset();

    auto again = start();
    again->show();
    again->action(QStringLiteral("mnuSaveNow"))->trigger();
    again->action(QStringLiteral("mnuSaveExit"))->trigger();
    EXPECT_TRUE(again->action(QStringLiteral("mnuSaveExit"))->isChecked());
    EXPECT_FALSE(again->action(QStringLiteral("mnuSaveNow"))->isChecked());
    again->move(40, 30);
    writes().clear();
    again->close();
    EXPECT_EQ(stored("MainLeft"), tw(40, *again));
    EXPECT_FALSE(writes().isEmpty());
}

// "E&xit" ends the program without the closing step: nothing is written even with saving on
// exit checked.
TEST_F(MainWindowTest, ExitWritesNothing) {
    auto w = start();
    w->show();
    ASSERT_TRUE(w->action(QStringLiteral("mnuSaveExit"))->isChecked());
    w->action(QStringLiteral("mnuExit"))->trigger();
    EXPECT_EQ(endCalls, 1);
    w->close(); // the event loop's end may still close the window
    EXPECT_TRUE(writes().isEmpty());
}

// How stored placement values open the window: 1 maximized, any other number than 0 the design
// placement centred, values that are not numbers their defaults, and bounds off every screen
// centred on the screen with their size.
TEST_F(MainWindowTest, StartPlacementFromStore) {
    frmFileManager probe(platform, executor);
    const QRect screen = probe.screen()->availableGeometry();
    const auto centred = [&](QSize size) {
        QRect r(QPoint(), size);
        r.moveCenter(screen.center());
        return r;
    };
    const QSize design(px(11880, probe), px(6615, probe));
    const QSize stored(px(6000, probe), px(4500, probe));
    const struct {
        const char* maximized;
        const char* left;
        bool expectMaximized;
        QRect expected;
    } cases[] = {
        {"0", "1500", false, QRect(QPoint(px(1500, probe), px(1500, probe)), stored)},
        {"2", "1500", false, centred(design)},
        {"-1", "1500", false, centred(design)},
        {"1", "1500", true, centred(design)},
        {"1.2", "1500", true, centred(design)},
        {"yes", "1500", false, QRect(QPoint(px(1500, probe), px(1500, probe)), stored)},
        {"0", "left", false, QRect(QPoint(px(1000, probe), px(1500, probe)), stored)},
        {"0", "-900000", false, centred(stored)},
        {"0", "1e30", false, centred(stored)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.maximized) + " " + c.left);
        set("Maximized", QString::fromLatin1(c.maximized));
        set("MainLeft", QString::fromLatin1(c.left));
        set("MainTop", QStringLiteral("1500"));
        set("MainWidth", QStringLiteral("6000"));
        set("MainHeight", QStringLiteral("4500"));
        auto w = start();
        EXPECT_EQ(w->windowState().testFlag(Qt::WindowMaximized), c.expectMaximized);
        if (c.expectMaximized) {
            EXPECT_EQ(w->normalGeometry().size(), c.expected.size());
        } else {
            EXPECT_EQ(w->geometry(), c.expected);
        }
    }
}

// Bounds stored on a bigger screen: the window is shrunk to the screen's free area and placed
// with its title bar in reach; closing it saves that sane place, not the stored one.
TEST_F(MainWindowTest, PlacementFromABiggerScreenIsShrunkIntoReach) {
    frmFileManager probe(platform, executor);
    const QRect screen = probe.screen()->availableGeometry();
    const auto twips = [&](int pixels) {
        return QString::number(controls::pixelsToTwips(pixels, &probe));
    };
    const QSize small(px(6000, probe), px(4500, probe));
    QRect centred(QPoint(), small);
    centred.moveCenter(screen.center());
    const struct {
        const char* name;
        QString left, top, width, height;
        QRect expected;
    } cases[] = {
        {"far away and huge", "40000", "30000", "45000", "30000", screen},
        {"huge", "1000", "1000", "45000", "30000", screen},
        {"left edge outside", twips(-200), twips(100), "6000", "4500",
         QRect(QPoint(screen.left(), 100), small)},
        {"title bar above the top", twips(100), twips(-20), "6000", "4500",
         QRect(QPoint(100, screen.top()), small)},
        {"title bar out of reach", twips(100), twips(-100), "6000", "4500", centred},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        set("Maximized", QStringLiteral("0"));
        set("MainLeft", c.left);
        set("MainTop", c.top);
        set("MainWidth", c.width);
        set("MainHeight", c.height);
        auto w = start();
        EXPECT_EQ(w->geometry(), c.expected);
        w->show();
        w->close();
        EXPECT_GE(stored("MainLeft").toInt(), 0);
        EXPECT_GE(stored("MainTop").toInt(), 0);
    }
}

// Column widths set by hand are saved with the window's settings under keys of their own and
// come back at the next start; parts of a hand-edited value that do not read are left out, and
// a view without such widths writes nothing.
TEST_F(MainWindowTest, ColumnWidthsSetByHandAreSavedAndRestored) {
    set("FolderColumnWidths", QStringLiteral("siz=3000,bad,=5,typ=-1"));
    auto w = start();
    QHeaderView* header = w->ListView1->header();
    EXPECT_EQ(header->sectionSize(2), px(3000, *w));
    EXPECT_GE(header->sectionSize(3), px(2100, *w));
    header->resizeSection(4, 200);
    w->show();
    w->close();
    EXPECT_EQ(stored("FolderColumnWidths"),
              QStringLiteral("dat=") + tw(200, *w) + QStringLiteral(",siz=3000"));
    EXPECT_FALSE(
        platform.fakeSettings().values.contains(store + QStringLiteral("ArchiveColumnWidths")));
    w.reset();

    auto next = start();
    EXPECT_EQ(next->ListView1->header()->sectionSize(4), 200);
}

// However far the window shrinks, the tree keeps the left quarter and the list the rest of the
// band between the bars, without gap or overlap; a bar hidden leaves its band empty.
TEST_F(MainWindowTest, LayoutKeepsQuarterAndBands) {
    auto w = start();
    w->show();
    const QWidget* client = w->centralWidget();
    const auto check = [&] {
        settle();
        const QSize c = client->size();
        const QRect tree = w->TreeView1->geometry();
        const QRect list = w->ListView1->geometry();
        const QRect status = w->StatusBar1->geometry();
        const int top = w->tbToolBar->geometry().height() + w->Toolbar1->geometry().height();
        EXPECT_EQ(w->Toolbar1->geometry().top(), w->tbToolBar->geometry().bottom() + 1);
        EXPECT_EQ(tree.topLeft(), QPoint(0, top));
        EXPECT_NEAR(tree.width(), c.width() / 4.0, 0.5);
        EXPECT_EQ(list.left(), tree.right() + 1);
        EXPECT_EQ(list.right(), c.width() - 1);
        EXPECT_EQ(list.top(), tree.top());
        EXPECT_EQ(list.height(), tree.height());
        EXPECT_EQ(status.bottom(), c.height() - 1);
        EXPECT_EQ(list.height(), std::max(0, status.top() - top));
    };
    for (const QSize size : {QSize(900, 700), QSize(400, 300), QSize(160, 120), QSize(60, 40)}) {
        SCOPED_TRACE(size.width());
        w->resize(size);
        check();
    }

    w->resize(700, 500);
    settle();
    const QRect list = w->ListView1->geometry();
    const QRect statusBand = w->StatusBar1->geometry();
    w->StatusBar1->hide();
    w->tbToolBar->hide();
    w->Toolbar1->hide();
    w->resize(701, 500);
    w->resize(700, 500);
    settle();
    EXPECT_EQ(w->ListView1->geometry(), list);
    EXPECT_EQ(w->StatusBar1->geometry(), statusBand);
    EXPECT_FALSE(w->ListView1->geometry().intersects(statusBand));
    check();
}

// LoadZip2 lists the archive that CurrentFolder names through the zip reader, in the window's
// list and caption.
TEST_F(MainWindowTest, LoadZip2ListsTheCurrentArchive) {
    platform.writeFile(QStringLiteral("C:\\pack.zip"),
                       test::entry({.name = "one.txt", .data = "1"}) +
                           test::entry({.name = "two.txt", .data = "22"}));
    auto w = start();
    w->navigate(Location::archive(QStringLiteral("C:\\pack.zip")));
    w->LoadZip2();
    EXPECT_EQ(w->ListView1->items().columnCountOf(), 11);
    ASSERT_EQ(w->ListView1->items().rowCountOf(), 2);
    EXPECT_EQ(w->ListView1->items().cell(0, 0), QStringLiteral("one.txt"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("C:\\pack.zip\\"));
    EXPECT_TRUE(platform.fakeUi().messages.empty());
}

// The clock writes the long date, two spaces and the time of the platform's clock into panel 4
// on each tick of its one-second timer.
TEST_F(MainWindowTest, ClockShowsDateAndTime) {
    auto w = start();
    EXPECT_EQ(w->Timer2->interval(), 1000);
    EXPECT_TRUE(w->Timer2->isActive());
    EXPECT_EQ(w->Timer1->interval(), 1);
    EXPECT_FALSE(w->Timer1->isActive());
    platform.fakeClock().time = QDateTime(QDate(2026, 12, 15), QTime(14, 30, 5));
    w->Timer2_Timer();
    EXPECT_EQ(w->panelText(4), QStringLiteral("Tuesday, December 15, 2026  2:30:05 PM"));
    platform.fakeClock().time = QDateTime(QDate(2027, 1, 2), QTime(9, 5, 0));
    w->Timer2_Timer();
    EXPECT_EQ(w->panelText(4), QStringLiteral("Saturday, January 2, 2027  9:05:00 AM"));
}

} // namespace
} // namespace tq
