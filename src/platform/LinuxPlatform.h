#pragma once

#include "platform/Platform.h"

namespace tq::platform {

// The platform of the real program on a Linux desktop.
std::unique_ptr<Platform> makeLinuxPlatform();

} // namespace tq::platform
