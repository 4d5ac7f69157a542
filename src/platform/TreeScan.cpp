/*
 * Checks whether a name's last bytes can be compared without decoding.
 */
#include "platform/TreeScan.h"

namespace tq::platform {

bool plainTail(std::string_view name, size_t count) {
    if (name.size() < count)
        return false;
    for (size_t i = name.size() - count; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // Decoding can merge bytes from 0x80 up, and turns '\' into U+29F5.
        if (c >= 0x80 || c == '\\')
            return false;
    }
    return true;
}

} // namespace tq::platform
