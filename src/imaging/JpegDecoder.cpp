#include "imaging/JpegDecoder.h"

#include "imaging/ByteSource.h"
#include "platform/System.h"

#include <QColorSpace>
#include <QTransform>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace tq::imaging {

namespace {

struct ErrorExit {
    jpeg_error_mgr manager; // first, so the library's pointer to it is a pointer to this
    std::jmp_buf jump;
};

[[noreturn]] void giveUp(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorExit*>(info->err)->jump, 1);
}

void keepQuiet(j_common_ptr) {}

// Everything that may end in the library's long jump, in a frame of its own that holds no object
// with a destructor: `image` and `profile` live in the caller's frame.
bool decodeInto(jpeg_decompress_struct& info, ErrorExit& error, const QByteArray& bytes,
                platform::System* system, QImage& image, JOCTET*& profile, unsigned& profileSize) {
    if (setjmp(error.jump))
        return false;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF); // the colour profile, as Qt keeps it
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (int64_t(info.image_width) * info.image_height > MaxPicturePixels)
        return false; // never decoded, whoever asks
    if (info.num_components != 3 ||
        (info.jpeg_color_space != JCS_YCbCr && info.jpeg_color_space != JCS_RGB))
        return false;
    // Qt's reader decodes with the accurate integer IDCT and smooth upsampling, the library's
    // defaults; set here so a change of defaults cannot part the two.
    info.out_color_space = JCS_EXT_BGRA; // Format_RGB32 in memory, the fourth byte 0xFF
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    info.scale_num = info.scale_denom = 1;
    jpeg_start_decompress(&info);
    if (info.output_components != 4)
        return false;
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull())
        return false;
    uchar* const pixels = image.bits();
    const qsizetype stride = image.bytesPerLine();
    if (system)
        system->preferLargePages(pixels, size_t(image.sizeInBytes()));
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[16];
        const JDIMENSION count =
            std::min<JDIMENSION>(16, info.output_height - info.output_scanline);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = pixels + stride * qsizetype(info.output_scanline + i);
        if (jpeg_read_scanlines(&info, rows, count) == 0)
            return false;
    }
    jpeg_read_icc_profile(&info, &profile, &profileSize);
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray& bytes, QImageIOHandler::Transformations transformation,
                  platform::System* system) {
    jpeg_decompress_struct info;
    ErrorExit error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = giveUp;
    error.manager.output_message = keepQuiet;
    jpeg_create_decompress(&info);
    QImage image;
    JOCTET* profile = nullptr;
    unsigned profileSize = 0;
    const bool ok = decodeInto(info, error, bytes, system, image, profile, profileSize);
    jpeg_destroy_decompress(&info);
    if (!ok) {
        std::free(profile);
        return QImage();
    }
    if (profile) {
        image.setColorSpace(QColorSpace::fromIccProfile(
            QByteArray(reinterpret_cast<const char*>(profile), int(profileSize))));
        std::free(profile);
    }
    // Qt's order: mirror and flip first, then a quarter turn clockwise; or three quarters at once.
    using T = QImageIOHandler;
    if (transformation == T::TransformationRotate270)
        return image.transformed(QTransform().rotate(270));
    const bool mirror = transformation.testFlag(T::TransformationMirror);
    const bool flip = transformation.testFlag(T::TransformationFlip);
    if (mirror || flip)
        image = std::move(image).mirrored(mirror, flip);
    if (transformation.testFlag(T::TransformationRotate90))
        image = image.transformed(QTransform().rotate(90));
    return image;
}

} // namespace tq::imaging
