#pragma once

#include <cstddef>

namespace tq::platform {

// Asks the system to back a large buffer that is about to be filled (a decoded picture) with
// large pages where it can: far fewer page faults on first touch. Only a hint; harmless for
// small buffers and on systems without large pages.
void preferLargePages(void* data, size_t bytes);

} // namespace tq::platform
