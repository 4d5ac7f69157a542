#pragma once

#include "platform/Platform.h"

namespace tq::platform {

// The platform of the real program on a Linux desktop, with the given zip services.
std::unique_ptr<Platform> makeLinuxPlatform(const ZipServices& zip);

} // namespace tq::platform
