#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tq::platform {
class Files;
}

namespace tq::imaging {

// A picture from its bytes, told apart by content: BMP, GIF, JPEG, PNG, icons and the other
// formats Qt reads, and PCX through our own decoder. Pictures over MaxPicturePixels are refused
// before they are decoded. A null image with `error` set to the reason when it cannot be shown.
QImage decodePicture(const QByteArray& bytes, QString* error);

// The picture in the file at `path`, read through the platform (a failure to read gives its
// error text as the reason).
QImage loadPicture(platform::Files& files, const QString& path, QString* error);

} // namespace tq::imaging
