#include "platform/linux/MemoryPages.h"

#include <cstdint>
#include <sys/mman.h>

namespace tq::platform {

void preferLargePages(void* data, size_t bytes) {
#ifdef MADV_HUGEPAGE
    // Large pages come in aligned 2 MiB runs: advising smaller buffers gains nothing.
    constexpr uintptr_t large = uintptr_t(2) << 20;
    const auto begin = (reinterpret_cast<uintptr_t>(data) + large - 1) & ~(large - 1);
    const auto end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(large - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace tq::platform
