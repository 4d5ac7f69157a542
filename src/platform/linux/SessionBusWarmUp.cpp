#include "platform/linux/SessionBusWarmUp.h"

#include <QDBusConnection>

namespace tq::platform {

// The toolkit keeps one session bus connection for the process: the first to ask makes it,
// later askers on any thread share it.
SessionBusWarmUp::SessionBusWarmUp() : m_thread([] { QDBusConnection::sessionBus(); }) {}

SessionBusWarmUp::~SessionBusWarmUp() {
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace tq::platform
