// The window's pictures on high-density screens: each drawn at the screen's own pixels from a
// source at least that large (or scalable), never blown up from a smaller picture.
#include "app/ImageLists.h"
#include "controls/DirListBox.h"
#include "controls/FileListBox.h"
#include "imaging/frmImageViewer.h"
#include "jobs/InlineExecutor.h"
#include "support/FakePlatform.h"

#include <QBuffer>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>

namespace tq {
namespace {

// With the style's own pictures (no icon theme, as in a bare session) and with the desktop
// theme the program picks where none is set, whose pictures come in 16, 24 and 48 pixels.
TEST(SharpPictures, EveryPictureAtOneAndAHalfAndTwice) {
    const QString theme = QIcon::themeName();
    const QStringList paths = QIcon::themeSearchPaths();
    QStringList system =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                  QStandardPaths::LocateDirectory);
    for (const QString& name : {theme, QStringLiteral("Adwaita")}) {
        QIcon::setThemeName(name);
        QIcon::setThemeSearchPaths(system + paths);
        const ImageLists lists;
        const std::pair<const char*, const controls::ImageList*> named[] = {
            {"imlToolbarIcons", &lists.imlToolbarIcons},
            {"ImageList1", &lists.ImageList1},
            {"ImageList2", &lists.ImageList2},
        };
        for (const auto& [listName, list] : named) {
            for (int i = 1; i <= list->count(); ++i) {
                const QIcon icon = list->image(i);
                for (const double scale : {1.5, 2.0}) {
                    const QSize device(int(std::lround(list->imageSize().width() * scale)),
                                       int(std::lround(list->imageSize().height() * scale)));
                    const std::string what = std::string(listName) + " " + std::to_string(i) +
                                             " (" + list->keyAt(i).toStdString() + ") at " +
                                             std::to_string(scale) + ", theme \"" +
                                             name.toStdString() + "\"";
                    const QPixmap picture = icon.pixmap(list->imageSize(), scale);
                    EXPECT_EQ(picture.size(), device) << what;
                    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), scale) << what;
                    int largest = 0;
                    for (const QSize& size : icon.availableSizes())
                        largest = std::max(largest, size.width());
                    EXPECT_TRUE(largest == 0 || largest >= device.width())
                        << what << ": blown up from " << largest << " pixels";
                }
            }
        }
    }
    QIcon::setThemeName(theme);
    QIcon::setThemeSearchPaths(paths);
}

// The viewer's start picture, and a photo fitted into the frame, hold a device pixel for each
// of the screen's pixels: neither is drawn at the logical size and blown up.
TEST(SharpPictures, TheViewersPicturesAtTheScreensPixels) {
    test::FakePlatform platform;
    QImage photo(QSize(2000, 1500), QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "PNG");
    platform.makeFolder(QStringLiteral("C:\\Pics"));
    platform.writeFile(QStringLiteral("C:\\Pics\\photo.png"), bytes);
    jobs::InlineExecutor executor;
    int slideIndex = 0;
    imaging::frmImageViewer viewer({platform.files(), platform.drives(), platform.clock(),
                                    platform.system(), platform.wallpaper(), platform.ui()},
                                   executor, slideIndex, {});
    viewer.show();
    const qreal scale = viewer.devicePixelRatioF();
    const auto expectSharp = [&](const char* what) {
        const QPixmap shown = viewer.Picture2->pixmap();
        EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), scale) << what;
        EXPECT_EQ(shown.size(), (QSizeF(viewer.Picture2->size()) * scale).toSize()) << what;
    };
    expectSharp("the start picture");
    viewer.Combo1->setEditText(QStringLiteral("*.png"));
    viewer.Combo1_Click();
    viewer.Dir1->setPath(QStringLiteral("C:\\Pics"));
    const auto items = viewer.File1->findItems(QStringLiteral("photo.png"), Qt::MatchFixedString);
    ASSERT_EQ(items.size(), 1);
    viewer.File1->setCurrentItem(items.front());
    ASSERT_LT(viewer.Picture2->width(), 2000) << "the photo was not fitted";
    expectSharp("the fitted photo");
}

} // namespace
} // namespace tq
