#include "platform/linux/ZipModuleServices.h"

#include "platform/ZipModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <mutex>

namespace tq::platform {

namespace {

// The module, loaded once for every service made over it. Never unloaded: the services' objects
// and the std::function targets they hold live in its code.
class ZipModule {
public:
    explicit ZipModule(std::vector<std::string> paths) : m_paths(std::move(paths)) {}

    // The module's services, or null when none of the paths loads (failure() says why).
    const ZipServices* services() {
        std::call_once(m_loaded, [this] { load(); });
        return m_services.zip32 && m_services.unzip32 ? &m_services : nullptr;
    }
    const std::string& failure() const { return m_failure; }

private:
    void load() {
        m_failure = "no zip module";
        for (const std::string& path : m_paths) {
            void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle) {
                const char* why = dlerror();
                m_failure = why ? why : path + ": cannot be loaded";
                continue;
            }
            auto entry = reinterpret_cast<ZipModuleEntry>(dlsym(handle, zipModuleEntryName));
            if (!entry) {
                m_failure = path + ": no " + zipModuleEntryName;
                continue;
            }
            entry(m_services);
            return;
        }
    }

    std::vector<std::string> m_paths;
    std::once_flag m_loaded;
    ZipServices m_services;
    std::string m_failure;
};

// Each thread's settings while no module is there, as the engine keeps them (so ZpArchive
// reaches the print callback its thread set).
struct ZipSettings {
    ZIPUSERFUNCTIONS functions;
    ZPOPT options;
    std::string date, rootDir;
};
thread_local ZipSettings t_settings;

void print(const std::function<int(const char*, unsigned long)>& callback,
           const std::string& text) {
    if (callback)
        callback(text.c_str(), text.size());
}

class ModuleZip32 : public Zip32 {
public:
    ModuleZip32(std::shared_ptr<ZipModule> module, Drives& drives)
        : m_module(std::move(module)), m_drives(drives) {}

    int ZpInit(const ZIPUSERFUNCTIONS* functions) override {
        if (Zip32* zip = engine())
            return zip->ZpInit(functions);
        t_settings.functions = functions ? *functions : ZIPUSERFUNCTIONS{};
        return 1;
    }
    int ZpSetOptions(const ZPOPT* options) override {
        if (Zip32* zip = engine())
            return zip->ZpSetOptions(options);
        if (!options)
            return 0;
        t_settings.options = *options;
        t_settings.date = options->Date ? options->Date : "";
        t_settings.rootDir = options->szRootDir ? options->szRootDir : "";
        t_settings.options.Date = options->Date ? t_settings.date.c_str() : nullptr;
        t_settings.options.szRootDir = options->szRootDir ? t_settings.rootDir.c_str() : nullptr;
        return 1;
    }
    ZPOPT ZpGetOptions() override {
        if (Zip32* zip = engine())
            return zip->ZpGetOptions();
        return t_settings.options;
    }
    int ZpArchive(ZCL command) override {
        if (Zip32* zip = engine())
            return zip->ZpArchive(command);
        print(t_settings.functions.print,
              std::string("zip error: Could not create the archive ") +
                  (command.lpszZipFN ? command.lpszZipFN : "") + ": " + m_module->failure() +
                  "\n");
        return zipresult::Create;
    }

private:
    Zip32* engine() {
        std::call_once(m_made, [this] {
            if (const ZipServices* services = m_module->services())
                m_engine = services->zip32(m_drives);
        });
        return m_engine.get();
    }

    std::shared_ptr<ZipModule> m_module;
    Drives& m_drives;
    std::once_flag m_made;
    std::unique_ptr<Zip32> m_engine;
};

class ModuleUnzip32 : public Unzip32 {
public:
    ModuleUnzip32(std::shared_ptr<ZipModule> module, Drives& drives)
        : m_module(std::move(module)), m_drives(drives) {}

    int Wiz_SingleEntryUnzip(int ifnc, const char* const* ifnv, int xfnc,
                             const char* const* xfnv, const DCL* options,
                             USERFUNCTIONS* functions) override {
        std::call_once(m_made, [this] {
            if (const ZipServices* services = m_module->services())
                m_engine = services->unzip32(m_drives);
        });
        if (m_engine)
            return m_engine->Wiz_SingleEntryUnzip(ifnc, ifnv, xfnc, xfnv, options, functions);
        if (functions)
            print(functions->print, std::string("error: cannot open ") +
                                        (options && options->lpszZipFN ? options->lpszZipFN : "") +
                                        ": " + m_module->failure() + "\n");
        return unzipresult::NoZip;
    }

private:
    std::shared_ptr<ZipModule> m_module;
    Drives& m_drives;
    std::once_flag m_made;
    std::unique_ptr<Unzip32> m_engine;
};

// The folder of the running program.
std::string programFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0)
        return {};
    const std::string program(path, static_cast<size_t>(length));
    return program.substr(0, program.rfind('/') + 1);
}

} // namespace

ZipServices moduleZipServices(std::vector<std::string> paths) {
    auto module = std::make_shared<ZipModule>(std::move(paths));
    return {
        [module](Drives& drives) { return std::make_unique<ModuleZip32>(module, drives); },
        [module](Drives& drives) { return std::make_unique<ModuleUnzip32>(module, drives); },
    };
}

std::vector<std::string> zipModulePaths() {
    return {programFolder() + TQ_ZIP_MODULE_INSTALLED, TQ_ZIP_MODULE_BUILT};
}

} // namespace tq::platform
