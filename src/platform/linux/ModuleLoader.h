#pragma once

#include <string>
#include <vector>

namespace tq::platform {

// The entry `name` of the first of `paths` that loads as a module and has it (null when none
// does: `failure` then says why the last one did not). A module loaded stays loaded for the
// rest of the process.
void* loadModuleEntry(const std::vector<std::string>& paths, const char* name,
                      std::string& failure);

// The folder of the running program, with its closing '/'.
std::string programFolder();

} // namespace tq::platform
