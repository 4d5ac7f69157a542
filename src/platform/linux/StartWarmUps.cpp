#include "platform/linux/StartWarmUps.h"

#include <QBuffer>
#include <QByteArray>
#include <QDBusConnection>
#include <QImageReader>

namespace tq::platform {

// The toolkit keeps one session bus connection for the process: the first to ask makes it,
// later askers on any thread share it.
std::jthread warmUpSessionBus() {
    return std::jthread([] { QDBusConnection::sessionBus(); });
}

// A picture of no known name is told by its first bytes: the reader asks each plugin whether
// it reads them (loading it) before its own formats answer. The PNG signature alone is asked.
std::jthread warmUpImageFormats() {
    return std::jthread([] {
        QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.format();
    });
}

} // namespace tq::platform
