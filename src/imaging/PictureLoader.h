#pragma once

#include "imaging/ByteSource.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

namespace tq::platform {
class Files;
class System;
} // namespace tq::platform

namespace tq::imaging {

// The memory a viewer may give one decoded picture on a machine with `physicalMemory` bytes
// (0: not known): MaxPictureBytes, and no more than a quarter of the machine's memory.
int64_t pictureByteLimit(int64_t physicalMemory);

// A picture from its bytes, told apart by content: BMP, GIF, JPEG, PNG, icons and the other
// formats Qt reads, and PCX through our own decoder. A picture whose header gives a size over
// `maxBytes` (width x height x 4) is refused before anything is decoded, and Qt's readers are
// held to the same allowance where no size is told beforehand. A null image with `error` set to
// the reason when it cannot be shown. `system`, when given, is asked to back a large picture's
// pixels with large pages.
QImage decodePicture(const QByteArray& bytes, QString* error, int64_t maxBytes = MaxPictureBytes,
                     platform::System* system = nullptr);

// The picture in the file at `path`, read through the platform (a failure to read gives its
// error text as the reason), decoded as above.
QImage loadPicture(platform::Files& files, const QString& path, QString* error,
                   int64_t maxBytes = MaxPictureBytes, platform::System* system = nullptr);

} // namespace tq::imaging
