#pragma once

#include <thread>

namespace tq::platform {

// Loads the toolkit's image format plugins on a thread of its own while the window is built.
// The first picture the window reads (the menu bar's own, then the bars' and the tree's) makes
// the toolkit try every plugin on it, loading each library; loaded here meanwhile, that read
// finds them loaded. Made once the application object stands; the destructor waits for the
// thread.
class ImageFormatsWarmUp {
public:
    ImageFormatsWarmUp();
    ~ImageFormatsWarmUp();
    ImageFormatsWarmUp(const ImageFormatsWarmUp&) = delete;
    ImageFormatsWarmUp& operator=(const ImageFormatsWarmUp&) = delete;

private:
    std::thread m_thread;
};

} // namespace tq::platform
