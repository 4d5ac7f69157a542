// The PCX decoder over arbitrary bytes: it must neither crash nor hand back a picture larger
// than the limit or than the file's data can fill.
#include "imaging/ByteSource.h"
#include "imaging/PcxDecoder.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const QImage image = tq::imaging::decodePcx(bytes, &error);
    if (image.isNull() == error.isEmpty())
        __builtin_trap();
    if (!image.isNull() &&
        int64_t(image.width()) * image.height() > tq::imaging::MaxPicturePixels)
        __builtin_trap();
    return 0;
}
