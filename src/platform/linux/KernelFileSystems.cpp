#include "platform/linux/KernelFileSystems.h"

namespace tq::platform {

bool isKernelFileSystem(long type) {
    switch (static_cast<unsigned long>(type)) {
    case 0x9fa0:     // proc
    case 0x62656572: // sysfs
    case 0x1cd1:     // devpts
    case 0x27e0eb:   // cgroup
    case 0x63677270: // cgroup2
    case 0x64626720: // debugfs
    case 0x74726163: // tracefs
    case 0x73636673: // securityfs
    case 0xcafe4a11: // bpf
    case 0x6e736673: // nsfs
    case 0x19800202: // mqueue
    case 0x42494e4d: // binfmt_misc
    case 0x50495045: // pipefs
    case 0x73717368: // squashfs
        return true;
    default:
        return false;
    }
}

} // namespace tq::platform
