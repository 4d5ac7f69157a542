#pragma once

#include <thread>

namespace tq::platform {

// Reads the system's font configuration (the font files' catalogue, the greater part of what a
// program's first text costs) on a thread of its own while the program starts. wait() ends it:
// the window's thread calls it before it first measures or draws a text, so that the
// configuration is never read twice at once. The destructor waits too.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    void wait();

private:
    std::thread m_thread;
};

} // namespace tq::platform
