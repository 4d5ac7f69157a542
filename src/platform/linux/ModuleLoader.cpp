/*
 * Loads optional shared modules at run time and finds the folder the running executable is in,
 * from which module paths can be built.
 */
#include "platform/linux/ModuleLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace tq::platform {

void* loadModuleEntry(const std::vector<std::string>& paths, const char* name,
                      std::string& failure) {
    failure = "no module to load";
    for (const std::string& path : paths) {
        // Never closed: the objects the module makes, and what they hold, live in its code.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            failure = why ? why : path + ": cannot be loaded";
            continue;
        }
        // A module that loads but lacks the entry stays mapped while the next path is tried.
        if (void* entry = dlsym(handle, name))
            return entry;
        failure = path + ": no " + name;
    }
    return nullptr;
}

// Cuts after the last slash: "/opt/app/bin/run" gives "/opt/app/bin/". Empty when the link cannot
// be read.
std::string programFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0)
        return {};
    // readlink adds no terminating null, so the length has to be passed.
    const std::string program(path, static_cast<size_t>(length));
    return program.substr(0, program.rfind('/') + 1);
}

} // namespace tq::platform
