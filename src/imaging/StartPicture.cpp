/*
 * Paints a placeholder picture: a blue gradient across the whole image, an icon at the left when
 * there is one, and two lines of text beside it. Margins, icon and fonts are sized from the
 * logical height, while the image is allocated in device pixels.
 */
#include "imaging/StartPicture.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace tq::imaging {

QImage startPicture(QSize size, const QIcon& programIcon, qreal scale) {
    scale = std::max<qreal>(scale, 1);
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
    // Set before the painter starts, which takes its scale from it: 400 x 80 at scale 1.5 is a 600
    // x 120 image still painted as 400 x 80.
    image.setDevicePixelRatio(scale); // painted in logical pixels, sharp on the screen
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0, QColor(0x1f, 0x3a, 0x5f));
    band.setColorAt(1, QColor(0x6f, 0x9c, 0xc8));
    painter.fillRect(QRect(QPoint(), size), band);

    // Height 80 gives margin 10, side 60 and a 27 pixel title.
    const int margin = size.height() / 8;
    const int side = size.height() - 2 * margin;
    int textLeft = margin;
    if (!programIcon.isNull()) {
        programIcon.paint(&painter, QRect(margin, margin, side, side));
        textLeft += side + margin;
    }
    QFont title = painter.font();
    title.setPixelSize(std::max(8, side * 9 / 20));
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    const QRect top(textLeft, margin, size.width() - textLeft - margin, side * 6 / 10);
    painter.drawText(top, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Tamsel Quillon"));
    QFont subtitle = title;
    subtitle.setBold(false);
    subtitle.setPixelSize(std::max(7, side * 5 / 20));
    painter.setFont(subtitle);
    painter.setPen(QColor(0xe8, 0xf0, 0xf8));
    // QRect::bottom() is the last row inside, so one more starts the subtitle right below the
    // title's box.
    const QRect bottom(textLeft, top.bottom() + 1, top.width(), margin + side - top.height());
    painter.drawText(bottom, Qt::AlignLeft | Qt::AlignTop,
                     QCoreApplication::translate("StartPicture", "Image Viewer"));
    return image;
}

} // namespace tq::imaging
