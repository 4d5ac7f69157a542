#include "imaging/PictureLoader.h"

#include "imaging/ByteSource.h"
#include "imaging/JpegDecoder.h"
#include "imaging/PcxDecoder.h"
#include "platform/Failure.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include <limits>

namespace tq::imaging {

namespace {
QString tr(const char* text) { return QCoreApplication::translate("PictureLoader", text); }
} // namespace

QImage decodePicture(const QByteArray& bytes, QString* error) {
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QImage();
    };
    if (looksLikePcx(bytes))
        return decodePcx(bytes, error);

    QByteArray copy = bytes; // shared, not copied
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Qt's own ceiling (256 MB by default) would refuse photos we accept; ours is the pixels.
    QImageReader::setAllocationLimit(int(MaxPicturePixels * 4 / (1024 * 1024)));
    const QSize size = reader.size();
    if (reader.format().isEmpty())
        return fail(tr("the file is not a picture this viewer knows"));
    if (size.isValid() && int64_t(size.width()) * size.height() > MaxPicturePixels)
        return fail(tr("the picture is larger than 256 megapixels"));
    if (reader.format() == "jpeg") {
        // Colour photos decode straight into the layout they are shown in; the rest is Qt's.
        QImage image = decodeJpeg(bytes, reader.transformation());
        if (!image.isNull())
            return image;
    }
    QImage image = reader.read();
    if (image.isNull())
        return fail(reader.errorString());
    return image;
}

QImage loadPicture(platform::Files& files, const QString& path, QString* error) {
    QByteArray bytes;
    try {
        auto file = files.openRead(path);
        if (file->size() > std::numeric_limits<qsizetype>::max() / 2 ||
            file->size() > int64_t(2) * 1024 * 1024 * 1024 - 1) {
            if (error)
                *error = tr("the file is too large");
            return {};
        }
        bytes.resize(qsizetype(file->size()));
        int64_t done = 0;
        while (done < bytes.size()) {
            const int64_t n = file->read(bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                break;
            done += n;
        }
        bytes.truncate(qsizetype(done));
    } catch (const platform::Failure& failure) {
        if (error)
            *error = failure.description;
        return {};
    }
    return decodePicture(bytes, error);
}

} // namespace tq::imaging
