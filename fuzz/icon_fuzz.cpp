// The icon readers over arbitrary bytes (icon files, program and library resources, the image
// formats inside them): they must neither crash nor hand back an image beyond the icon limit.
#include "imaging/ByteSource.h"
#include "imaging/IconImage.h"
#include "imaging/IconResources.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    tq::imaging::MemorySource source(bytes);
    const auto found = tq::imaging::readIcon(source, 0, 32);
    if ((found.kind == tq::imaging::IconLookup::Kind::Icon) == found.image.isNull())
        __builtin_trap();
    const QImage direct = tq::imaging::decodeIconImage(bytes);
    for (const QImage* image : {&found.image, &direct})
        if (image->width() > tq::imaging::MaxIconSide || image->height() > tq::imaging::MaxIconSide)
            __builtin_trap();
    return 0;
}
