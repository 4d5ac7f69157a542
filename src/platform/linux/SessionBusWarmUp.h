#pragma once

#include <thread>

namespace tq::platform {

// Connects to the session's bus on a thread of its own while the window is built. The toolkit's
// accessibility asks for that bus, and waits for it, at the first text a control is given;
// connected here meanwhile, it finds the connection made (or known to fail) and goes on. Made
// once the application object stands; the destructor waits for the thread.
class SessionBusWarmUp {
public:
    SessionBusWarmUp();
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp&) = delete;
    SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

private:
    std::thread m_thread;
};

} // namespace tq::platform
