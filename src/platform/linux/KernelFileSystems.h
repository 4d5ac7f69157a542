#pragma once

namespace tq::platform {

// Whether a file system type (statfs f_type) is one of the kernel's own (proc, sysfs, cgroup, ...):
// the folders where they are mounted are system folders.
bool isKernelFileSystem(long type);

} // namespace tq::platform
