/*
 * Wraps LibZip32 and LibUnzip32 in factories that make a new object per call, and hands them out
 * through a C-linkage entry.
 */
#include "zipengine/ZipEngine.h"

#include "platform/ZipModule.h"
#include "zipengine/LibUnzip32.h"
#include "zipengine/LibZip32.h"

#include <type_traits>

namespace tq::platform {

ZipServices libzipServices() {
    return {
        [](Drives& drives) { return std::make_unique<LibZip32>(drives); },
        [](Drives& drives) { return std::make_unique<LibUnzip32>(drives); },
    };
}

} // namespace tq::platform

extern "C" void tqZipModuleServices(tq::platform::ZipServices& services) {
    // Stops the build if the entry's signature and ZipModuleEntry drift apart.
    static_assert(std::is_same_v<decltype(&tqZipModuleServices), tq::platform::ZipModuleEntry>);
    services = tq::platform::libzipServices();
}
