#include "zipengine/ZipEngine.h"

#include "zipengine/LibUnzip32.h"
#include "zipengine/LibZip32.h"

namespace tq::platform {

ZipServices libzipServices() {
    return {
        [](Drives& drives) { return std::make_unique<LibZip32>(drives); },
        [](Drives& drives) { return std::make_unique<LibUnzip32>(drives); },
    };
}

} // namespace tq::platform
