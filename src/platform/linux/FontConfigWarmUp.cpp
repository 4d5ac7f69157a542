#include "platform/linux/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace tq::platform {

// The toolkit loads the configuration through FcInit too, at its first text: loaded here before
// then, its own call finds it and returns at once.
FontConfigWarmUp::FontConfigWarmUp() : m_thread([] { FcInit(); }) {}

FontConfigWarmUp::~FontConfigWarmUp() {
    wait();
}

void FontConfigWarmUp::wait() {
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace tq::platform
