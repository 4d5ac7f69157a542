#include "controls/ImageList.h"

#include "controls/ColourContrast.h"
#include "controls/StylePicture.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace tq::controls {

void ImageList::add(const QString& key, const QIcon& icon) {
    m_images.push_back({key, icon});
}

QIcon ImageList::image(int index) const {
    if (index < 1 || index > count())
        return QIcon();
    return m_images[static_cast<size_t>(index - 1)].icon;
}

QIcon ImageList::image(const QString& key) const {
    return image(indexOf(key));
}

int ImageList::indexOf(const QString& key) const {
    if (key.isEmpty())
        return 0;
    for (int i = 0; i < count(); ++i)
        if (m_images[static_cast<size_t>(i)].key.compare(key, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

QString ImageList::keyAt(int index) const {
    if (index < 1 || index > count())
        return QString();
    return m_images[static_cast<size_t>(index - 1)].key;
}

namespace {

// The contrast that the most visible quarter of `picture`'s drawn pixels reaches, each laid
// over `ground` as it shows on it.
double strokeContrast(const QImage& picture, const QColor& ground) {
    std::vector<double> strokes;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            const double a = pixel.alphaF();
            if (a == 0)
                continue;
            const auto over = [a](double top, double below) { return top * a + below * (1 - a); };
            const QColor shown = QColor::fromRgbF(float(over(pixel.redF(), ground.redF())),
                                                  float(over(pixel.greenF(), ground.greenF())),
                                                  float(over(pixel.blueF(), ground.blueF())));
            strokes.push_back(contrastRatio(shown, ground));
        }
    }
    if (strokes.empty())
        return 21;
    std::sort(strokes.begin(), strokes.end(), std::greater<>());
    return strokes[strokes.size() / 4];
}

// Pictures drawn for light buttons (dark strokes, grey shapes) all but vanish on a dark
// theme's buttons and views. Such a picture gets a thin outline in the theme's button text colour,
// so its shape shows; pictures that already show on the dark button are left as they are.
QPixmap visibleOnButtons(const QPixmap& pixmap) {
    const QPalette palette = QApplication::palette();
    if (pixmap.isNull() || !isDarkPalette(palette))
        return pixmap;
    const QColor button = palette.color(QPalette::Button);
    const QImage picture = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (strokeContrast(picture, button) >= 3.0)
        return pixmap;
    QImage outlined(picture.size(), QImage::Format_ARGB32_Premultiplied);
    outlined.fill(Qt::transparent);
    {
        QPainter painter(&outlined);
        const int width = std::max(1, qRound(pixmap.devicePixelRatio()));
        for (int dx = -width; dx <= width; dx += width)
            for (int dy = -width; dy <= width; dy += width)
                painter.drawImage(dx, dy, picture);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(outlined.rect(), palette.color(QPalette::ButtonText));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(0, 0, picture);
    }
    QPixmap result = QPixmap::fromImage(outlined);
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    return result;
}

// `icon` at exactly `device` pixels. Themes hold pictures in a few sizes and the toolkit hands
// out the nearest, often a smaller one that the screen then blows up (24 for a 16-pixel picture
// at 2x); this takes the smallest picture at least as large and scales it down instead.
QPixmap devicePicture(const QIcon& icon, const QSize& device, QIcon::Mode mode,
                      QIcon::State state) {
    QSize source = device;
    const QList<QSize> sizes = icon.availableSizes(mode, state);
    if (!sizes.isEmpty() && !sizes.contains(device)) {
        QSize larger, largest;
        for (const QSize& size : sizes) {
            if (size.width() >= device.width() &&
                (larger.isEmpty() || size.width() < larger.width()))
                larger = size;
            if (size.width() > largest.width())
                largest = size;
        }
        source = larger.isEmpty() ? largest : larger;
    }
    QPixmap picture = icon.pixmap(source, 1.0, mode, state);
    if (!picture.isNull() && picture.size() != device)
        picture = picture.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(1.0);
    return picture;
}

// The style's pictures that come in 16 pixels only, and the drawings that stand in for them.
QString ownPictureFor(QStyle::StandardPixmap fallback) {
    switch (fallback) {
    case QStyle::SP_DirIcon:
    case QStyle::SP_DirClosedIcon:
        return QStringLiteral(":/pictures/folder.svg");
    case QStyle::SP_DirOpenIcon:
        return QStringLiteral(":/pictures/folder-open.svg");
    case QStyle::SP_DriveHDIcon:
        return QStringLiteral(":/pictures/drive-harddisk.svg");
    case QStyle::SP_DriveFDIcon:
        return QStringLiteral(":/pictures/media-floppy.svg");
    case QStyle::SP_ComputerIcon:
        return QStringLiteral(":/pictures/computer.svg");
    case QStyle::SP_DriveNetIcon:
        return QStringLiteral(":/pictures/network.svg");
    case QStyle::SP_DesktopIcon:
        return QStringLiteral(":/pictures/desktop.svg");
    default:
        return QString();
    }
}

// Resolving a theme name walks the theme's folders; the main window builds some fifty images
// before its first paint, so the walk is put off until a picture is actually wanted.
class ThemedIconEngine : public QIconEngine {
public:
    ThemedIconEngine(QStringList names, QStyle::StandardPixmap fallback, QString ownPicture)
        : m_names(std::move(names)), m_fallback(fallback), m_ownPicture(std::move(ownPicture)) {
        if (m_ownPicture.isEmpty())
            m_ownPicture = ownPictureFor(fallback);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QPixmap picture = scaledPixmap(rect.size() * scale, mode, state, scale);
        const QSize shown = (QSizeF(picture.size()) / picture.devicePixelRatio()).toSize();
        QRect target(QPoint(), shown.boundedTo(rect.size()));
        target.moveCenter(rect.center());
        painter->drawPixmap(target, picture);
    }
    // Layouts ask for sizes and nullness long before anything is drawn; answering without
    // resolving keeps the theme walk (and the style's fallback pictures) off the start.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return visibleOnButtons(devicePicture(resolved(), size, mode, state));
    }
    // `size` is in device pixels, as QIcon asks for it.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap picture = devicePicture(resolved(), size, mode, state);
        picture.setDevicePixelRatio(std::max(scale, 1.0));
        return visibleOnButtons(picture);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return resolved().availableSizes(mode, state);
    }
    QString iconName() override { return resolved().name(); }
    bool isNull() override { return false; } // the style's picture stands in for any name
    QString key() const override { return QStringLiteral("tq.themed"); }
    QIconEngine* clone() const override { return new ThemedIconEngine(*this); }

private:
    const QIcon& resolved() {
        if (!m_done) {
            m_done = true;
            for (const QString& name : m_names) {
                if (QIcon::hasThemeIcon(name)) {
                    m_icon = QIcon::fromTheme(name);
                    break;
                }
            }
            if (m_icon.isNull() && !m_ownPicture.isEmpty())
                m_icon = QIcon(m_ownPicture);
            if (m_icon.isNull())
                m_icon = stylePicture(m_fallback);
        }
        return m_icon;
    }

    QStringList m_names;
    QStyle::StandardPixmap m_fallback;
    QString m_ownPicture;
    QIcon m_icon;
    bool m_done = false;
};

} // namespace

QIcon themedIcon(const QStringList& themeNames, QStyle::StandardPixmap fallback,
                 const QString& ownPicture) {
    return QIcon(new ThemedIconEngine(themeNames, fallback, ownPicture));
}

} // namespace tq::controls
