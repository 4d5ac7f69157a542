#pragma once

#include <QString>

#include <string>

namespace tq::bench {

// A folder of `count` generated files with a mix of extensions, sizes and times, made once and
// reused: `path` is a native folder; returns false when it cannot be made.
bool makeFileFolder(const std::string& path, int count);

// The peak resident set size of this process in MiB.
double peakRssMiB();

} // namespace tq::bench
