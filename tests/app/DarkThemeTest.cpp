// The program's own colours under a dark desktop theme: every text it colours itself, and the
// toolbar's pictures, stay readable on what they are drawn on.
#include "app/StatusPanels.h"
#include "app/frmFileManager.h"
#include "controls/ColourContrast.h"
#include "controls/ListView.h"
#include "imaging/frmImageViewer.h"
#include "jobs/InlineExecutor.h"
#include "shortcut/frmCreateShortcut.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace tq {
namespace {

using controls::contrastRatio;

// The palette a dark desktop theme gives the toolkit (the colours of a common one), whose
// selection, as many dark themes have it, is light text on a bright blue.
QPalette darkDesktopPalette() {
    QPalette p;
    const auto set = [&p](QPalette::ColorRole role, QColor colour) {
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            p.setColor(group, role, colour);
        p.setColor(QPalette::Disabled, role, colour.darker(150));
    };
    set(QPalette::Window, QColor(0x31, 0x36, 0x3b));
    set(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
    set(QPalette::Base, QColor(0x23, 0x26, 0x29));
    set(QPalette::AlternateBase, QColor(0x31, 0x36, 0x3b));
    set(QPalette::Text, QColor(0xef, 0xf0, 0xf1));
    set(QPalette::Button, QColor(0x31, 0x36, 0x3b));
    set(QPalette::ButtonText, QColor(0xef, 0xf0, 0xf1));
    set(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    set(QPalette::HighlightedText, QColor(0xef, 0xf0, 0xf1));
    set(QPalette::Link, QColor(0x29, 0x80, 0xb9));
    set(QPalette::Light, QColor(0x4a, 0x50, 0x57));
    set(QPalette::Midlight, QColor(0x3e, 0x43, 0x49));
    set(QPalette::Mid, QColor(0x24, 0x28, 0x2b));
    set(QPalette::Dark, QColor(0x1b, 0x1e, 0x20));
    set(QPalette::Shadow, QColor(0x10, 0x12, 0x13));
    set(QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
    set(QPalette::ToolTipText, QColor(0xef, 0xf0, 0xf1));
    return p;
}

// The style's own light palette, as a light desktop theme leaves it.
QPalette lightPalette() {
    return QApplication::style()->standardPalette();
}

// What is drawn in `area`: the colour most of it is (the ground) and, of the rest, the one
// farthest from it in contrast (a text's full-strength strokes, past its smoothed edges).
struct Drawn {
    QColor ground, ink;
    double ratio = 1;
};
Drawn drawnIn(const QImage& image, QRect area) {
    std::map<QRgb, int> counts;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    Drawn drawn;
    if (counts.empty())
        return drawn;
    drawn.ground =
        QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                        })->first);
    drawn.ink = drawn.ground;
    for (const auto& [rgb, count] : counts)
        if (contrastRatio(QColor::fromRgb(rgb), drawn.ground) > drawn.ratio) {
            drawn.ratio = contrastRatio(QColor::fromRgb(rgb), drawn.ground);
            drawn.ink = QColor::fromRgb(rgb);
        }
    return drawn;
}

std::string describe(const Drawn& d) {
    return (d.ink.name() + QStringLiteral(" on ") + d.ground.name() + QStringLiteral(": ") +
            QString::number(d.ratio, 'f', 2))
        .toStdString();
}

// Fusion under the dark palette for each test, as a dark desktop session starts the program;
// the light look comes back afterwards for the other tests of this program.
class DarkTheme : public ::testing::Test {
protected:
    void SetUp() override {
        m_style = QApplication::style()->name();
        m_palette = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkDesktopPalette());
        platform.writeFile(QStringLiteral("C:\\a.txt"), "a");
        platform.makeFolder(QStringLiteral("C:\\Data"));
        platform.writeFile(QStringLiteral("C:\\pack.zip"), "PK");
    }
    void TearDown() override {
        QApplication::setStyle(QStyleFactory::create(m_style));
        QApplication::setPalette(m_palette);
    }

    test::FakePlatform platform;
    jobs::InlineExecutor executor;

private:
    QString m_style;
    QPalette m_palette;
};

QTreeWidgetItem* findNode(QTreeWidget& tree, const QString& text) {
    const QList<QTreeWidgetItem*> found =
        tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// The blue archive names, plain and highlighted, the highlighted rows of the list, and the
// status panels' texts.
TEST_F(DarkTheme, TheWindowsOwnColoursRead) {
    frmFileManager window(platform, executor);
    window.resize(900, 600);
    window.show();
    window.ListView1->setSelectedRow(0);
    QCoreApplication::sendPostedEvents();
    const QRect row = window.ListView1->visualRect(window.ListView1->model()->index(0, 0));
    const Drawn selected = drawnIn(window.ListView1->viewport()->grab().toImage(), row);
    EXPECT_GE(selected.ratio, controls::ReadableContrast) << "selected row " << describe(selected);
    // An unticked row's check box, at the start of the row: its outline must show (3:1, as
    // for any control's edge).
    const QRect next = window.ListView1->visualRect(window.ListView1->model()->index(1, 0));
    const Drawn box = drawnIn(window.ListView1->viewport()->grab().toImage(),
                              QRect(next.left(), next.top(), next.height() + 6, next.height()));
    EXPECT_GE(box.ratio, 3.0) << "unticked check box " << describe(box);

    QTreeWidgetItem* archive = findNode(*window.TreeView1, QStringLiteral("pack.zip"));
    ASSERT_TRUE(archive);
    window.TreeView1->scrollToItem(archive);
    const auto node = [&] {
        QRect rect = window.TreeView1->visualItemRect(archive);
        rect.setLeft(rect.left() + window.TreeView1->iconSize().width() + 4); // the text only
        return drawnIn(window.TreeView1->viewport()->grab().toImage(), rect);
    };
    const Drawn plain = node();
    EXPECT_GE(plain.ratio, controls::ReadableContrast) << "archive name " << describe(plain);
    EXPECT_LT(contrastRatio(plain.ground, QColor(0x23, 0x26, 0x29)), 1.1)
        << "the archive's band is not the tree's base: " << describe(plain);
    window.TreeView1->setCurrentItem(archive);
    const Drawn highlighted = node();
    EXPECT_GE(highlighted.ratio, controls::ReadableContrast)
        << "highlighted archive " << describe(highlighted);

    for (int panel = 1; panel <= 4; ++panel) {
        QLabel* label = window.StatusBar1->panel(panel);
        ASSERT_FALSE(label->text().isEmpty()) << panel;
        const Drawn text = drawnIn(label->grab().toImage(), label->contentsRect());
        EXPECT_GE(text.ratio, controls::ReadableContrast) << "panel " << panel << describe(text);
    }
}

// A desktop that turns dark while the window is open (at nightfall): the archives lose their
// white band and the selection is judged again; turning light again brings blue on white back.
TEST_F(DarkTheme, TheWindowFollowsTheThemeItChangesTo) {
    const QPalette dark = QApplication::palette();
    QApplication::setPalette(lightPalette());
    frmFileManager window(platform, executor);
    window.resize(900, 600);
    window.show();
    QTreeWidgetItem* archive = findNode(*window.TreeView1, QStringLiteral("pack.zip"));
    ASSERT_TRUE(archive);
    EXPECT_EQ(archive->background(0).color(), QColor(Qt::white));
    QApplication::setPalette(dark);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(archive->background(0).style(), Qt::NoBrush);
    EXPECT_GE(contrastRatio(archive->foreground(0).color(), dark.color(QPalette::Base)),
              controls::ReadableContrast);
    for (QWidget* view :
         {static_cast<QWidget*>(window.TreeView1), static_cast<QWidget*>(window.ListView1)})
        EXPECT_GE(contrastRatio(view->palette().color(QPalette::HighlightedText),
                                view->palette().color(QPalette::Highlight)),
                  controls::ReadableContrast)
            << view->objectName().toStdString();
    QApplication::setPalette(lightPalette());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(archive->foreground(0).color(), QColor(Qt::blue));
    EXPECT_EQ(archive->background(0).color(), QColor(Qt::white));
}

// The caption the shortcut dialog colours dark blue, and the image viewer's start picture on
// the frame's background.
TEST_F(DarkTheme, TheDialogsOwnColoursRead) {
    frmCreateShortcut shortcut(platform.files(), platform.shellLinks(), platform.ui());
    shortcut.show();
    auto* frame = shortcut.findChild<QGroupBox*>(QStringLiteral("Frame1"));
    ASSERT_TRUE(frame);
    const QImage caption = frame->grab().toImage();
    const Drawn title =
        drawnIn(caption, QRect(0, 0, caption.width() / 2, frame->fontMetrics().height()));
    EXPECT_GE(title.ratio, controls::ReadableContrast) << "Quick Access " << describe(title);

    int slideIndex = 0;
    imaging::frmImageViewer viewer({platform.files(), platform.drives(), platform.clock(),
                                    platform.system(), platform.wallpaper(), platform.ui()},
                                   executor, slideIndex, {});
    viewer.show();
    QWidget* picture = viewer.findChild<QWidget*>(QStringLiteral("Picture1"));
    ASSERT_TRUE(picture);
    const QImage frameImage = picture->grab().toImage();
    // The start picture's texts, right of its program picture.
    QLabel* start = viewer.findChild<QLabel*>(QStringLiteral("Picture2"));
    ASSERT_TRUE(start && !start->pixmap().isNull());
    const QImage drawn = start->pixmap().toImage();
    const int side = drawn.height() * 3 / 4;
    const Drawn texts =
        drawnIn(drawn, QRect(side + drawn.height() / 4, 0, drawn.width() / 3, drawn.height()));
    EXPECT_GE(texts.ratio, controls::ReadableContrast) << "start picture " << describe(texts);
    const Drawn around = drawnIn(
        frameImage, QRect(QPoint(0, frameImage.height() * 3 / 4), frameImage.rect().bottomRight()));
    EXPECT_LT(contrastRatio(around.ground, QApplication::palette().color(QPalette::Dark)), 1.1)
        << "the frame's background is not the theme's own: " << describe(around);
}

// Each toolbar and launch-bar picture, drawn on the dark button, keeps a quarter of its
// strokes at 3:1 or more, the contrast a picture needs to be made out: with the style's own
// pictures (no icon theme) and with the desktop theme the program picks where none is set.
TEST_F(DarkTheme, TheBarsPicturesStayVisible) {
    const QString before = QIcon::themeName();
    const QStringList paths = QIcon::themeSearchPaths();
    const QStringList system =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                  QStandardPaths::LocateDirectory);
    for (const QString& theme : {before, QStringLiteral("Adwaita")}) {
        QIcon::setThemeName(theme);
        QIcon::setThemeSearchPaths(system + paths);
        frmFileManager window(platform, executor);
        window.show();
        const QColor button = QApplication::palette().color(QPalette::Button);
        int buttons = 0;
        for (QToolButton* tool : window.findChildren<QToolButton*>()) {
            const QString bar = tool->parentWidget()->objectName();
            if (bar != QLatin1String("tbToolBar") && bar != QLatin1String("Toolbar1"))
                continue;
            ++buttons;
            const QSize size = tool->iconSize();
            QImage picture(size, QImage::Format_ARGB32);
            picture.fill(button);
            {
                QPainter painter(&picture);
                tool->icon().paint(&painter, picture.rect());
            }
            std::vector<double> strokes;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (picture.pixel(x, y) != button.rgb())
                        strokes.push_back(
                            contrastRatio(QColor::fromRgb(picture.pixel(x, y)), button));
            ASSERT_FALSE(strokes.empty()) << tool->toolTip().toStdString() << " draws nothing";
            std::sort(strokes.begin(), strokes.end(), std::greater<>());
            EXPECT_GE(strokes[strokes.size() / 4], 3.0)
                << tool->toolTip().toStdString() << " hardly shows on the dark button ("
                << theme.toStdString() << ")";
        }
        EXPECT_GE(buttons, 18);
    }
    QIcon::setThemeName(before);
    QIcon::setThemeSearchPaths(paths);
}

} // namespace
} // namespace tq
