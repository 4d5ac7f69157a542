#pragma once

#include "platform/Platform.h"

#include <string>
#include <vector>

namespace tq::platform {

// The zip and unzip services of the zip engine's module, loaded from the first of `paths` that
// loads the first time an archive is packed, listed or unpacked (any call of the services), so
// a program that touches no archive never maps libzip or libcrypto. The module stays loaded
// for the rest of the process. Without a module that loads, every call fails as the engine
// fails on an archive it cannot open: the print callback gets "zip error: Could not create the
// archive NAME: WHY" and ZpArchive returns zipresult::Create, or it gets "error: cannot open
// NAME: WHY" and Wiz_SingleEntryUnzip returns unzipresult::NoZip.
ZipServices moduleZipServices(std::vector<std::string> paths);

// Where the program's module is: beside the installed program (its library folder), then where
// the build tree made it (for the program, benchmarks and tests run from there).
std::vector<std::string> zipModulePaths();

} // namespace tq::platform
