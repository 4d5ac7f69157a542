#include "imaging/PictureLoader.h"

#include "imaging/ByteSource.h"
#include "imaging/JpegDecoder.h"
#include "imaging/PcxDecoder.h"
#include "platform/Failure.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include <algorithm>
#include <limits>

namespace tq::imaging {

namespace {

constexpr int64_t MiB = 1024 * 1024;

// A size the header tells is checked before a byte is decoded: a few bytes of a file must not
// make us reserve a gigabyte (and block the window while it is filled).
bool fits(QSize size, int64_t maxBytes, QString* error) {
    if (!size.isValid() || int64_t(size.width()) * size.height() * 4 <= maxBytes)
        return true;
    if (error)
        *error = QCoreApplication::translate(
                     "PictureLoader",
                     "the picture is too large to show: %1 x %2 pixels take %3 MB, more than "
                     "the %4 MB a picture may take")
                     .arg(size.width())
                     .arg(size.height())
                     .arg((int64_t(size.width()) * size.height() * 4 + MiB - 1) / MiB)
                     .arg(maxBytes / MiB);
    return false;
}

} // namespace

int64_t pictureByteLimit(int64_t physicalMemory) {
    return physicalMemory > 0 ? std::min(MaxPictureBytes, physicalMemory / 4) : MaxPictureBytes;
}

QImage decodePicture(const QByteArray& bytes, QString* error, int64_t maxBytes,
                     platform::System* system) {
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QImage();
    };
    maxBytes = std::clamp<int64_t>(maxBytes, 0, MaxPictureBytes);
    if (looksLikePcx(bytes)) {
        if (!fits(pcxSize(bytes), maxBytes, error))
            return {};
        return decodePcx(bytes, error);
    }

    QByteArray copy = bytes; // shared, not copied
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Qt's own guard, for formats whose size is not known before they are read: no image
    // larger than the allowance is ever allocated (in whole megabytes, at least one).
    QImageReader::setAllocationLimit(int(std::max<int64_t>(1, maxBytes / MiB)));
    const QSize size = reader.size();
    if (reader.format().isEmpty())
        return fail(QCoreApplication::translate("PictureLoader",
                                                "the file is not a picture this viewer knows"));
    if (!fits(size, maxBytes, error))
        return {};
    if (reader.format() == "jpeg") {
        // Colour photos decode straight into the layout they are shown in; the rest is Qt's.
        QImage image = decodeJpeg(bytes, reader.transformation(), system);
        if (!image.isNull())
            return image;
    }
    QImage image = reader.read();
    if (image.isNull())
        return fail(reader.errorString());
    return image;
}

QImage loadPicture(platform::Files& files, const QString& path, QString* error, int64_t maxBytes,
                   platform::System* system) {
    QByteArray bytes;
    try {
        auto file = files.openRead(path);
        if (file->size() > std::numeric_limits<qsizetype>::max() / 2 ||
            file->size() > int64_t(2) * 1024 * 1024 * 1024 - 1) {
            if (error)
                *error = QCoreApplication::translate("PictureLoader", "the file is too large");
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
    return decodePicture(bytes, error, maxBytes, system);
}

} // namespace tq::imaging
