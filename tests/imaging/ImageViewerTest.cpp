#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/FileListBox.h"
#include "controls/Twips.h"
#include "imaging/frmImageViewer.h"
#include "jobs/InlineExecutor.h"
#include "jobs/ThreadExecutor.h"
#include "support/FakePlatform.h"
#include "support/VolumeGate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <atomic>

using tq::imaging::frmImageViewer;
using tq::imaging::ImageViewerServices;
using tq::imaging::ViewerShell;

namespace {

QByteArray pictureBytes(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A PNG whose header claims `size` (8-bit RGB), with a tiny image data chunk: enough for a
// reader of the header, far too little for the pixels it claims.
QByteArray claimedPng(QSize size) {
    auto crc = [](const QByteArray& data) {
        uint32_t c = 0xFFFFFFFF;
        for (const char ch : data) {
            c ^= uint8_t(ch);
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
        }
        return ~c;
    };
    auto be32 = [](uint32_t v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char(v >> (24 - 8 * i));
        return b;
    };
    auto chunk = [&](const char* type, const QByteArray& data) {
        const QByteArray body = QByteArray(type) + data;
        return be32(uint32_t(data.size())) + body + be32(crc(body));
    };
    const QByteArray header = be32(uint32_t(size.width())) + be32(uint32_t(size.height())) +
                              QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", QByteArray::fromHex("789c030000000001")) + chunk("IEND", {});
}

ImageViewerServices services(tq::platform::Platform& p) {
    return {p.files(), p.drives(), p.clock(), p.system(), p.wallpaper(), p.ui()};
}

class ImageViewerTest : public testing::Test {
protected:
    ImageViewerTest() {
        platform.makeFolder(QStringLiteral("C:\\Pics"));
        for (const char* name : {"c.jpg", "A.jpg", "b.jpg", "d.jpg", "e.jpg"})
            write(name, QSize(40, 30), "JPEG");
        write("photo.bmp", QSize(20, 20), "BMP");
        write("photo.BMP", QSize(20, 20), "BMP");
    }

    void write(const char* name, QSize size, const char* format) {
        platform.writeFile(QStringLiteral("C:\\Pics\\") + QString::fromLatin1(name),
                           pictureBytes(size, format));
    }

    std::unique_ptr<frmImageViewer> open(ViewerShell shell = {}) {
        auto viewer = std::make_unique<frmImageViewer>(services(platform), executor, slideIndex,
                                                       std::move(shell));
        viewer->Dir1->setPath(QStringLiteral("C:\\Pics"));
        return viewer;
    }

    static QListWidgetItem* entry(frmImageViewer& v, const QString& name) {
        const auto found = v.File1->findItems(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (found.size() != 1)
            throw std::runtime_error("no single entry " + name.toStdString());
        return found.front();
    }
    // Clicks `name` (only it selected and current).
    static void click(frmImageViewer& v, const QString& name) {
        v.File1->setCurrentItem(entry(v, name));
    }
    // Selects `names` as Ctrl-clicks would, the last one current.
    static void select(frmImageViewer& v, const QStringList& names) {
        v.File1->clearSelection();
        for (const QString& name : names)
            v.File1->setCurrentItem(entry(v, name), QItemSelectionModel::Select);
    }

    static bool shown(const QWidget* w) { return !w->isHidden(); }

    tq::test::FakePlatform platform;
    tq::jobs::InlineExecutor executor;
    int slideIndex = 0;
};

} // namespace

// At load the label shows the folder with its backslash, the file box only "*.jpg" files, and
// the slide show can be started but not ended. The pattern box switches the file box.
TEST_F(ImageViewerTest, LoadsFolderAndChoosesPatterns) {
    auto v = open();
    EXPECT_EQ(v->lblCurrentFile->text(), QStringLiteral("C:\\Pics\\"));
    EXPECT_EQ(v->File1->names(), QStringList({"A.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"}));
    EXPECT_TRUE(v->cmdSlideShow->isEnabled());
    EXPECT_FALSE(v->cmdStopSlideShow->isEnabled());
    EXPECT_EQ(v->Combo1->count(), 5);
    EXPECT_EQ(v->Combo1->itemText(4), QStringLiteral("*.png"));

    const struct {
        QString typed;
        QString pattern;
    } cases[] = {
        {"*.bmp", "*.bmp"}, {"*.png", "*.png"}, {"*.tif", "*."}, {"", "*."}, {"*.gif", "*.gif"}};
    for (const auto& c : cases) {
        v->Combo1->setEditText(c.typed);
        v->Combo1_Click();
        EXPECT_EQ(v->File1->pattern(), c.pattern) << c.typed.toStdString();
    }
}

// Scroll bars show where the picture is larger than the frame (not when exactly as large);
// the corner box shows with either.
TEST_F(ImageViewerTest, ScrollBarsFollowThePictureSize) {
    auto v = open();
    v->chkFitToWindow->setChecked(false); // each picture at its own size
    const QSize frame = v->frameSize();
    const struct {
        QSize size;
        bool vertical, horizontal;
    } cases[] = {
        {{frame.width() - 10, frame.height() + 40}, true, false},
        {{frame.width() - 10, frame.height() - 10}, false, false},
        {{frame.width() - 10, frame.height()}, false, false},
        {{frame.width() + 1, frame.height()}, false, true},
        {{frame.width() + 5, frame.height() + 5}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
        write("size.bmp", c.size, "BMP");
        v->File1->setPattern(QStringLiteral("*.bmp"));
        click(*v, QStringLiteral("size.bmp"));
        EXPECT_EQ(v->Picture2->size(), c.size);
        EXPECT_EQ(shown(v->VS), c.vertical);
        EXPECT_EQ(shown(v->HS), c.horizontal);
        EXPECT_EQ(shown(v->cmdNothing), c.vertical || c.horizontal);
        EXPECT_EQ(v->lblCurrentFile->text(), QStringLiteral("C:\\Pics\\size.bmp"));
    }
}

// Scrolling moves the picture by the bars' values in twips, as far as its far edge and no
// further; a smaller picture loaded afterwards keeps the offset.
TEST_F(ImageViewerTest, ScrollingReachesTheFarEdgeAndKeepsTheOffset) {
    auto v = open();
    v->chkFitToWindow->setChecked(false);
    const QSize frame = v->frameSize();
    write("big.bmp", frame + QSize(300, 200), "BMP");
    v->File1->setPattern(QStringLiteral("*.bmp"));
    click(*v, QStringLiteral("big.bmp"));
    EXPECT_LT(v->VS->maximum(), 32767);
    v->VS->setValue(v->VS->maximum());
    v->HS->setValue(v->HS->maximum());
    const QPoint far = v->Picture2->pos();
    EXPECT_EQ(far.y() + v->Picture2->height(), frame.height());
    EXPECT_EQ(far.x() + v->Picture2->width(), frame.width());
    v->VS->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(v->VS->value(), v->VS->maximum() - v->VS->singleStep());

    const QPoint offset = v->Picture2->pos();
    click(*v, QStringLiteral("photo.bmp"));
    EXPECT_EQ(v->Picture2->pos(), offset);
    EXPECT_FALSE(shown(v->VS));
}

// Three selected files play in alphabetical order (without regard to case), one every 1.5 s;
// without looping the buttons return to idle a tick after the third; with looping the first
// slide returns 3 s after the third.
TEST_F(ImageViewerTest, SlideShowPlaysSortedAndEndsOrLoops) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        slideIndex = 0;
        auto v = open();
        v->Check1->setChecked(loop);
        select(*v, {"c.jpg", "A.jpg", "b.jpg"});
        v->cmdSlideShow_Click();
        EXPECT_FALSE(v->cmdSlideShow->isEnabled());
        EXPECT_TRUE(v->cmdStopSlideShow->isEnabled());
        EXPECT_EQ(v->List2(), QStringList({"A.jpg", "b.jpg", "c.jpg"}));
        platform.fakeClock().advance(1499);
        EXPECT_EQ(v->lblCurrentFile->text(), QStringLiteral("C:\\Pics\\b.jpg"));
        int wait = 1;
        for (const char* label : {"A.jpg (1/3)", "b.jpg (2/3)", "c.jpg (3/3)"}) {
            platform.fakeClock().advance(wait);
            EXPECT_EQ(v->lblCurrentFile->text(), QString::fromLatin1(label));
            wait = 1500;
        }
        platform.fakeClock().advance(1500);
        EXPECT_EQ(v->lblCurrentFile->text(), QStringLiteral("c.jpg (3/3)"));
        EXPECT_EQ(v->cmdSlideShow->isEnabled(), !loop);
        EXPECT_EQ(v->cmdStopSlideShow->isEnabled(), loop);
        platform.fakeClock().advance(1500);
        EXPECT_EQ(v->lblCurrentFile->text(),
                  loop ? QStringLiteral("A.jpg (1/3)") : QStringLiteral("c.jpg (3/3)"));
    }
}

// Stopping after the second of five slides and starting again shows the third first, also in
// a viewer opened afresh (the index lives as long as the program).
TEST_F(ImageViewerTest, SlideShowGoesOnWhereItStopped) {
    const QStringList five = {"A.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"};
    {
        auto v = open();
        select(*v, five);
        v->cmdSlideShow_Click();
        platform.fakeClock().advance(3000);
        EXPECT_EQ(v->lblCurrentFile->text(), QStringLiteral("b.jpg (2/5)"));
        v->cmdStopSlideShow_Click();
        EXPECT_TRUE(v->cmdSlideShow->isEnabled());
        platform.fakeClock().advance(3000);
        EXPECT_EQ(v->lblCurrentFile->text(), QStringLiteral("b.jpg (2/5)"));
        v->cmdSlideShow_Click();
        platform.fakeClock().advance(1500);
        EXPECT_EQ(v->lblCurrentFile->text(), QStringLiteral("c.jpg (3/5)"));
        v->cmdStopSlideShow_Click();
    }
    auto again = open();
    select(*again, five);
    again->cmdSlideShow_Click();
    platform.fakeClock().advance(1500);
    EXPECT_EQ(again->lblCurrentFile->text(), QStringLiteral("d.jpg (4/5)"));
}

// A picture that cannot be shown: a message and the path in the label when chosen; skipped
// without a message in a slide show.
TEST_F(ImageViewerTest, PicturesThatCannotBeShown) {
    platform.writeFile(QStringLiteral("C:\\Pics\\broken.jpg"), "not a picture at all");
    auto v = open();
    v->File1->refreshFiles();
    click(*v, QStringLiteral("broken.jpg"));
    auto& ui = platform.fakeUi();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Cannot show broken.jpg: ")));
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Image Viewer"));
    EXPECT_EQ(v->lblCurrentFile->text(), QStringLiteral("C:\\Pics\\broken.jpg"));
    EXPECT_EQ(ui.busyDepth, 0);

    select(*v, {"broken.jpg", "c.jpg"});
    v->cmdSlideShow_Click();
    platform.fakeClock().advance(3000);
    EXPECT_EQ(v->lblCurrentFile->text(), QStringLiteral("c.jpg (2/2)"));
    EXPECT_EQ(ui.messages.size(), 1u);
}

// A picture that cannot be shown takes the place of the one shown before: the frame is empty
// under the broken file's name, when clicked and as a slide (which says nothing).
TEST_F(ImageViewerTest, APictureThatCannotBeShownEmptiesTheFrame) {
    platform.writeFile(QStringLiteral("C:\\Pics\\zz.jpg"), "not a picture at all");
    auto v = open();
    v->File1->refreshFiles();
    click(*v, QStringLiteral("c.jpg"));
    ASSERT_EQ(v->Picture2->size(), QSize(40, 30));
    click(*v, QStringLiteral("zz.jpg"));
    EXPECT_EQ(v->lblCurrentFile->text(), QStringLiteral("C:\\Pics\\zz.jpg"));
    EXPECT_TRUE(v->Picture2->pixmap().isNull());
    EXPECT_TRUE(v->Picture2->size().isEmpty());

    select(*v, {"c.jpg", "zz.jpg"});
    const size_t messages = platform.fakeUi().messages.size();
    v->cmdSlideShow_Click();
    platform.fakeClock().advance(1500);
    EXPECT_EQ(v->Picture2->size(), QSize(40, 30));
    platform.fakeClock().advance(1500);
    EXPECT_EQ(v->lblCurrentFile->text(), QStringLiteral("zz.jpg (2/2)"));
    EXPECT_TRUE(v->Picture2->pixmap().isNull());
    EXPECT_EQ(platform.fakeUi().messages.size(), messages);
}

// "Fit to window", on at load, shows a picture larger than the frame shrunk into it with its
// proportions, at the frame's corner and without bars, and a smaller one at its own size. Off,
// the picture shows at its own size with the bars it needs; on again, it fits again. The box
// stands whole in the left column, clear of the boxes around it.
TEST_F(ImageViewerTest, FitToWindowOrActualSize) {
    auto v = open();
    v->show();
    QCheckBox* fit = v->chkFitToWindow;
    EXPECT_TRUE(fit->isChecked());
    EXPECT_EQ(fit->text(), QStringLiteral("Fit to window"));
    EXPECT_TRUE(v->rect().contains(fit->geometry()));
    for (const QWidget* other :
         {static_cast<QWidget*>(v->Picture1), static_cast<QWidget*>(v->Check1),
          static_cast<QWidget*>(v->File1), static_cast<QWidget*>(v->Combo1)})
        EXPECT_FALSE(fit->geometry().intersects(other->geometry()))
            << other->objectName().toStdString();
    EXPECT_GE(fit->width(), fit->sizeHint().width());
    EXPECT_GE(fit->height(), fit->fontMetrics().height());

    const QSize frame = v->frameSize();
    write("wide.bmp", QSize(frame.width() * 4, frame.height()), "BMP");
    write("tall.bmp", QSize(frame.width(), frame.height() * 3), "BMP");
    v->File1->setPattern(QStringLiteral("*.bmp"));
    const struct {
        const char* name;
        QSize own;
        QSize fitted;
    } cases[] = {
        {"wide.bmp", QSize(frame.width() * 4, frame.height()),
         QSize(frame.width(), frame.height() / 4)},
        {"tall.bmp", QSize(frame.width(), frame.height() * 3),
         QSize(frame.width() / 3, frame.height())},
        {"photo.bmp", QSize(20, 20), QSize(20, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fit->setChecked(true);
        click(*v, QString::fromLatin1(c.name));
        EXPECT_NEAR(v->Picture2->width(), c.fitted.width(), 1);
        EXPECT_NEAR(v->Picture2->height(), c.fitted.height(), 1);
        EXPECT_EQ(v->Picture2->pos(), QPoint(0, 0));
        EXPECT_FALSE(shown(v->VS) || shown(v->HS) || shown(v->cmdNothing));

        fit->setChecked(false);
        EXPECT_EQ(v->Picture2->size(), c.own);
        EXPECT_EQ(shown(v->VS), c.own.height() > frame.height());
        EXPECT_EQ(shown(v->HS), c.own.width() > frame.width());
        fit->setChecked(true);
        EXPECT_NEAR(v->Picture2->width(), c.fitted.width(), 1);
        EXPECT_FALSE(shown(v->VS) || shown(v->HS));
    }
}

// Scrolling a picture larger than the frame moves it a useful way: a wheel click over the
// picture by the lines the desktop scrolls, a line being a tenth of the frame, downwards and
// (sideways or with Shift) across; a click in the trough by the frame less a line. Thirty wheel
// clicks take a tall photo down to its far edge.
TEST_F(ImageViewerTest, WheelAndTroughScrollByUsefulSteps) {
    auto v = open();
    v->show();
    v->chkFitToWindow->setChecked(false);
    const QSize frame = v->frameSize();
    write("long.bmp", QSize(frame.width() * 3 / 2, frame.height() * 8), "BMP");
    v->File1->setPattern(QStringLiteral("*.bmp"));
    click(*v, QStringLiteral("long.bmp"));
    v->VS->setValue(v->VS->minimum());
    v->HS->setValue(v->HS->minimum());
    // To the frame, where a wheel turned over the picture arrives (the picture ignores it).
    const auto wheel = [&](QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWheelEvent event(QPointF(10, 10), v->Picture1->mapToGlobal(QPointF(10, 10)), QPoint(),
                          angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(v->Picture1, &event);
    };
    const int line = frame.height() / 10;
    const int lines = QApplication::wheelScrollLines();

    const QPoint start = v->Picture2->pos();
    wheel(QPoint(0, -120));
    EXPECT_NEAR(start.y() - v->Picture2->y(), lines * line, 2);
    wheel(QPoint(0, 120));
    EXPECT_EQ(v->Picture2->pos(), start);
    wheel(QPoint(-120, 0));
    EXPECT_NEAR(start.x() - v->Picture2->x(), lines * frame.width() / 10, 2);
    wheel(QPoint(0, 120), Qt::ShiftModifier);
    EXPECT_EQ(v->Picture2->x(), start.x());

    const int top = v->Picture2->y();
    v->VS->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_NEAR(top - v->Picture2->y(), frame.height() - line, 2);

    for (int click = 0; click < 30; ++click)
        wheel(QPoint(0, -120));
    EXPECT_EQ(v->Picture2->y() + v->Picture2->height(), frame.height());
}

// A picture is decoded only within the memory one picture may take: 512 MB, and no more than a
// quarter of the machine's memory. A header that claims more is refused with the reason before
// anything is decoded; an ordinary picture still shows.
TEST_F(ImageViewerTest, PicturesOverTheMemoryAllowanceAreRefused) {
    const struct {
        int64_t memory;
        QSize claimed;
        const char* reason;
    } cases[] = {
        {int64_t(16) << 30,
         {16384, 16384},
         "16384 x 16384 pixels take 1024 MB, more than the 512 MB a picture may take"},
        {int64_t(1) << 30,
         {10000, 10000},
         "10000 x 10000 pixels take 382 MB, more than the 256 MB a picture may take"},
    };
    auto& ui = platform.fakeUi();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        platform.fakeSystem().memory = c.memory;
        platform.writeFile(QStringLiteral("C:\\Pics\\huge.jpg"), claimedPng(c.claimed));
        auto v = open();
        v->File1->refreshFiles();
        ui.messages.clear();
        click(*v, QStringLiteral("huge.jpg"));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text,
                  QStringLiteral("Cannot show huge.jpg: the picture is too large to show: ") +
                      c.reason);
        EXPECT_EQ(ui.messages[0].title, QStringLiteral("Image Viewer"));

        click(*v, QStringLiteral("c.jpg"));
        EXPECT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(v->Picture2->size(), QSize(40, 30));
    }
}

// The context menu offers the wallpaper for names ending in ".bmp" exactly, works on the
// current file, reports a failed properties sheet, and lists the folder again after a delete.
TEST_F(ImageViewerTest, ContextMenuActsOnTheCurrentFile) {
    QStringList deleted;
    ViewerShell shell;
    shell.showProperties = [](const QString&, QWidget*) -> intptr_t { return 2; };
    shell.shellDelete = [&](const QStringList& paths, const std::function<void()>& done) {
        deleted = paths;
        platform.files().deleteFile(paths.front());
        done();
    };
    auto v = open(shell);
    v->File1->setPattern(QStringLiteral("*.*"));
    auto& ui = platform.fakeUi();

    v->File1_MouseUp(Qt::RightButton, QPoint(5, 5));
    EXPECT_TRUE(ui.popups.empty()) << "no current file, no menu";

    const struct {
        const char* name;
        bool offered;
    } cases[] = {{"photo.bmp", true}, {"photo.BMP", false}, {"c.jpg", false}};
    for (const auto& c : cases) {
        click(*v, QString::fromLatin1(c.name));
        v->File1_MouseUp(Qt::LeftButton, QPoint(5, 5));
        v->File1_MouseUp(Qt::RightButton, QPoint(5, 5));
        EXPECT_EQ(v->mnuChangeBackground->isVisible(), c.offered) << c.name;
    }
    EXPECT_EQ(ui.popups.size(), 3u);

    click(*v, QStringLiteral("photo.bmp"));
    ui.popupChoices = {QStringLiteral("Display As Background"), QStringLiteral("Properties"),
                       QStringLiteral("Delete")};
    for (int i = 0; i < 3; ++i)
        v->File1_MouseUp(Qt::RightButton, QPoint(5, 5));
    EXPECT_EQ(platform.fakeWallpaper().pictures,
              std::vector<QString>{QStringLiteral("C:\\Pics\\photo.bmp")});
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Error In Properties Window"));
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(deleted, QStringList{QStringLiteral("C:\\Pics\\photo.bmp")});
    EXPECT_FALSE(v->File1->names().contains(QStringLiteral("photo.bmp")));
}

// Where the desktop's background cannot be set, "Display As Background" says so in one box.
TEST_F(ImageViewerTest, ABackgroundTheDesktopCannotTakeIsSaid) {
    auto v = open();
    v->File1->setPattern(QStringLiteral("*.*"));
    click(*v, QStringLiteral("photo.bmp"));
    auto& ui = platform.fakeUi();
    for (const bool taken : {true, false}) {
        platform.fakeWallpaper().result = taken;
        ui.messages.clear();
        ui.popupChoices = {QStringLiteral("Display As Background")};
        v->File1_MouseUp(Qt::RightButton, QPoint(5, 5));
        if (taken) {
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "Unable To Display photo.bmp As Background: This Desktop "
                                       "Has No Background Setting To Change");
    }
}

// A drive without medium: a message, and the drive box goes back to the drive it showed.
TEST_F(ImageViewerTest, DriveThatIsNotReady) {
    tq::test::FakeDrive c = *platform.fakeDrives().drive(u'C');
    tq::test::FakeDrive d;
    d.letter = u'D';
    d.type = tq::platform::drivetype::CdRom;
    platform.fakeDrives().setDrives({c, d}, platform.tempRoot() + "/Trash/files");
    auto v = open();
    const QString before = v->Drive1->drive();
    v->Drive1->setDrive(QStringLiteral("D:"));
    ASSERT_EQ(platform.fakeUi().messages.size(), 1u);
    EXPECT_EQ(platform.fakeUi().messages[0].text, QStringLiteral("Drive D: is not ready."));
    EXPECT_EQ(v->Drive1->drive(), before);
    EXPECT_EQ(v->Dir1->path(), QStringLiteral("C:\\Pics"));
}

// A refill of the file box that answers late (a folder on a stalled volume) keeps the chosen
// file without showing it again, as a refill that answers at once does: only a click shows.
TEST(ImageViewerOverSlowVolumes, ALateRefillOfTheFileBoxShowsNoPicture) {
    tq::test::FakePlatform platform;
    tq::test::VolumeGate gate;
    std::atomic<bool> silent = false;
    platform.stallFolderReads([&](const QString& folder) {
        if (silent && folder.startsWith(QStringLiteral("C:\\Pics")))
            gate.wait();
    });
    tq::jobs::ThreadExecutor executor;
    platform.makeFolder(QStringLiteral("C:\\Pics"));
    platform.writeFile(QStringLiteral("C:\\Pics\\a.jpg"), pictureBytes(QSize(40, 30), "JPEG"));
    int slideIndex = 0;
    frmImageViewer v(services(platform), executor, slideIndex, {});
    v.Dir1->setPath(QStringLiteral("C:\\Pics")); // a moment may pass on a busy machine
    ASSERT_TRUE(tq::test::runEventsUntil(
        [&] { return v.Dir1->path() == QStringLiteral("C:\\Pics") && !v.File1->reading(); }));
    const auto items = v.File1->findItems(QStringLiteral("a.jpg"), Qt::MatchFixedString);
    ASSERT_EQ(items.size(), 1);
    v.File1->setCurrentItem(items.front());
    EXPECT_EQ(v.Picture2->size(), QSize(40, 30));

    platform.writeFile(QStringLiteral("C:\\Pics\\a.jpg"), pictureBytes(QSize(60, 50), "JPEG"));
    silent = true;
    v.Combo1->setEditText(QStringLiteral("*.jpg"));
    v.Combo1_Click();
    EXPECT_TRUE(v.File1->reading());
    gate.open();
    EXPECT_TRUE(tq::test::runEventsUntil([&] { return !v.File1->reading(); }));
    EXPECT_EQ(v.File1->fileName(), QStringLiteral("a.jpg"));
    EXPECT_EQ(v.Picture2->size(), QSize(40, 30));
    executor.waitUntilNoneRunning();
}

// A picture on a volume that does not answer: the click returns with the hourglass shown, and
// the picture shows when the volume answers, unless another one was chosen meanwhile.
TEST(ImageViewerOverSlowVolumes, ALatePictureIsShownUnlessAnotherWasChosen) {
    for (const bool another : {false, true}) {
        tq::test::FakePlatform platform;
        tq::test::VolumeGate gate;
        platform.stallFileOpens([&](const QString& path) {
            if (path.endsWith(QStringLiteral("slow.jpg")))
                gate.wait();
        });
        platform.makeFolder(QStringLiteral("C:\\Pics"));
        platform.writeFile(QStringLiteral("C:\\Pics\\slow.jpg"),
                           pictureBytes(QSize(60, 50), "JPEG"));
        platform.writeFile(QStringLiteral("C:\\Pics\\quick.jpg"),
                           pictureBytes(QSize(40, 30), "JPEG"));
        tq::jobs::ThreadExecutor executor;
        int slideIndex = 0;
        frmImageViewer v(services(platform), executor, slideIndex, {});
        v.Dir1->setPath(QStringLiteral("C:\\Pics")); // a moment may pass on a busy machine
        ASSERT_TRUE(tq::test::runEventsUntil(
            [&] { return v.Dir1->path() == QStringLiteral("C:\\Pics") && !v.File1->reading(); }));
        const auto choose = [&](const char* name) {
            const auto items = v.File1->findItems(QString::fromLatin1(name), Qt::MatchFixedString);
            ASSERT_EQ(items.size(), 1);
            v.File1->setCurrentItem(items.front());
        };
        choose("slow.jpg");
        EXPECT_EQ(platform.fakeUi().busyDepth, 1) << another;
        if (another)
            choose("quick.jpg");
        gate.open();
        executor.waitUntilNoneRunning();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(v.Picture2->size(), another ? QSize(40, 30) : QSize(60, 50)) << another;
        EXPECT_EQ(platform.fakeUi().busyDepth, 0) << another;
        EXPECT_TRUE(platform.fakeUi().messages.empty()) << another;
    }
}
