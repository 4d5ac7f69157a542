/*
 * Turns what readIcon finds into a handle value, with a failed read counted as no icon, and paints
 * real icons.
 */
#include "imaging/IconExtraction.h"

#include "imaging/FileByteSource.h"
#include "imaging/IconResources.h"
#include "platform/Failure.h"
#include "platform/Files.h"

#include <QPainter>

namespace tq::imaging {

HIcon ExtractIconA(platform::Files& files, const QString& path, int index, int size) {
    IconLookup found;
    try {
        FileByteSource source(files.openRead(path));
        found = readIcon(source, index, size);
    } catch (const platform::Failure&) {
        return HIcon();
    }
    switch (found.kind) {
    case IconLookup::Kind::Icon: return HIcon(found.image);
    case IconLookup::Kind::NotAnIconFile: return HIcon::notAnIconFile();
    case IconLookup::Kind::NoIcon: break;
    }
    return HIcon();
}

// Replacing the handle also releases its share of the image data.
void DestroyIcon(HIcon& icon) { icon = HIcon(); }

void DrawIcon(QImage& target, int x, int y, const HIcon& icon, int size) {
    if (!icon.isIcon() || target.isNull())
        return;
    QPainter painter(&target);
    // The icon's image keeps its stored size, so a 32-pixel one drawn at 48 is scaled here,
    // smoothly rather than by nearest pixel.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(x, y, size, size), icon.image());
}

} // namespace tq::imaging
