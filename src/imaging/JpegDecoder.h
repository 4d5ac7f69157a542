#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>

namespace tq::platform {
class System;
}

namespace tq::imaging {

// Decodes a colour JPEG (YCbCr or RGB) straight into the 32-bit layout the viewer shows
// (QImage::Format_RGB32), with the same library and the same settings as Qt's own reader, so
// the pixels are exactly Qt's without its extra pass from 24 to 32 bits. `transformation` (the
// orientation Qt's reader found in the file) is applied as Qt's reader applies it.
// A null image for what is left to Qt's reader: grayscale, CMYK and other layouts, and data the
// library gives up on. Warnings (a file cut short, stray bytes) do not stop the picture, as in
// Qt's reader. The caller has checked the size against the picture limit. `system`, when
// given, is asked to back the pixels with large pages.
QImage decodeJpeg(const QByteArray& bytes, QImageIOHandler::Transformations transformation,
                  platform::System* system = nullptr);

} // namespace tq::imaging
