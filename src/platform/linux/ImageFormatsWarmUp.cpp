#include "platform/linux/ImageFormatsWarmUp.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

namespace tq::platform {

// A picture of no known name is told by its first bytes: the reader asks each plugin whether
// it reads them (loading it) before its own formats answer. The PNG signature alone is asked.
ImageFormatsWarmUp::ImageFormatsWarmUp()
    : m_thread([] {
          QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
          QBuffer buffer(&bytes);
          buffer.open(QIODevice::ReadOnly);
          QImageReader reader(&buffer);
          reader.format();
      }) {}

ImageFormatsWarmUp::~ImageFormatsWarmUp() {
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace tq::platform
