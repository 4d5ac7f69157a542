// The style's standard pictures, read a size at a time: the same as the style's own icon in
// every size, mode and state the window may draw them in.
#include "controls/StylePicture.h"

#include <QApplication>
#include <QMetaEnum>
#include <QStyleFactory>

#include <gtest/gtest.h>

namespace tq::controls {
namespace {

TEST(StylePicture, EveryStandardPictureAsTheStyleMakesIt) {
    const QString style = QApplication::style()->name();
    const QString theme = QIcon::themeName();
    QIcon::setThemeName(QString()); // a bare session, where the style's pictures are drawn
    const QMetaEnum pictures = QMetaEnum::fromType<QStyle::StandardPixmap>();
    for (const char* styleName : {"Fusion", "Windows"}) {
        QApplication::setStyle(QStyleFactory::create(QLatin1String(styleName)));
        for (int k = 0; k < pictures.keyCount(); ++k) {
            const auto which = static_cast<QStyle::StandardPixmap>(pictures.value(k));
            if (which == QStyle::SP_CustomBase)
                continue;
            const QIcon made = QApplication::style()->standardIcon(which);
            const QIcon ours = stylePicture(which);
            const std::string what = std::string(styleName) + " " + pictures.key(k);
            ASSERT_EQ(ours.isNull(), made.isNull()) << what;
            for (const auto mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                for (const auto state : {QIcon::Off, QIcon::On}) {
                    EXPECT_EQ(ours.availableSizes(mode, state), made.availableSizes(mode, state))
                        << what << " mode " << mode << " state " << state;
                    for (const int pixels : {16, 20, 24, 32, 48, 128}) {
                        const QSize size(pixels, pixels);
                        EXPECT_EQ(ours.pixmap(size, 1.0, mode, state).toImage(),
                                  made.pixmap(size, 1.0, mode, state).toImage())
                            << what << " at " << pixels << " mode " << mode << " state " << state;
                    }
                }
        }
    }
    QApplication::setStyle(QStyleFactory::create(style));
    QIcon::setThemeName(theme);
}

} // namespace
} // namespace tq::controls
