#pragma once

#include "platform/Platform.h"

namespace tq::platform {

// The program's zip and unzip services: LibZip32 and LibUnzip32 over libzip.
ZipServices libzipServices();

} // namespace tq::platform

// The same services as the zip engine's module offers them (platform/ZipModule.h).
extern "C" void tqZipModuleServices(tq::platform::ZipServices& services);
