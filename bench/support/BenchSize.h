#pragma once

#include <cstdlib>

namespace tq::bench {

// The quick mode (TQ_BENCH_QUICK set, as `compare.sh --quick` sets it): every benchmark runs once
// on small data, so a broken one shows within seconds. Its figures mean nothing.
inline bool quick() {
    const char* value = std::getenv("TQ_BENCH_QUICK");
    return value && *value;
}

// `full` in the normal mode, `small` in the quick one.
template <typename T> T sized(T full, T small) {
    return quick() ? small : full;
}

} // namespace tq::bench
