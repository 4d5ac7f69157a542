#pragma once

#include "platform/Platform.h"

namespace tq::platform {

// The zip engine built as a loadable module (with libzip and libcrypto behind it) offers its
// services through one entry of this name and type, which fills in `services`.
using ZipModuleEntry = void (*)(ZipServices& services);
inline constexpr char zipModuleEntryName[] = "tqZipModuleServices";

} // namespace tq::platform
