#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace tq::imaging {

// ZSoft PCX pictures: 1, 2, 4 and 8 bits per pixel with the header's 16-colour palette or the
// 256-colour palette at the end of the file (grey without one), 1 to 4 bit planes of 1 bit, and
// 24/32-bit colour as three or four 8-bit planes; run-length encoded or plain.
// Refuses pictures over MaxPicturePixels and files whose header describes more data than they
// hold (so a few bytes never make us allocate a huge picture).
bool looksLikePcx(QByteArrayView bytes);
// The picture's size as its header gives it; invalid when the bytes are no PCX header.
QSize pcxSize(QByteArrayView bytes);
// The picture, or a null image with `error` set to the reason.
QImage decodePcx(QByteArrayView bytes, QString* error = nullptr);

} // namespace tq::imaging
