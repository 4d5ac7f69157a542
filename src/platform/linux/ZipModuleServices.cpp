/*
 * Puts a zip engine from a loadable module behind the Zip32 and Unzip32 interfaces. The objects
 * made here share one module holder, and each asks it for a real engine on its first call, then
 * forwards its calls there. With no engine they answer themselves, sending the reason for the load
 * failure to the caller's print callback.
 */
#include "platform/linux/ZipModuleServices.h"

#include "platform/ZipModule.h"
#include "platform/linux/ModuleLoader.h"

#include <memory>
#include <mutex>

namespace tq::platform {

namespace {

// The module, loaded once for every service made over it.
class ZipModule {
public:
    explicit ZipModule(std::vector<std::string> paths) : m_paths(std::move(paths)) {}

    // The module's services, or null when none of the paths loads (failure() says why).
    const ZipServices* services() {
        // Concurrent first callers wait here until the load has finished. A load that ends without
        // services is not tried again, so later calls get the same null and the same failure text.
        std::call_once(m_loaded, [this] { load(); });
        return m_services.zip32 && m_services.unzip32 ? &m_services : nullptr;
    }
    // Filled in by the load, so it has a meaning only after services() has run.
    const std::string& failure() const { return m_failure; }

private:
    void load() {
        // The entry point fills in m_services. Without an entry both factories stay empty, which
        // services() turns into null.
        if (void* entry = loadModuleEntry(m_paths, zipModuleEntryName, m_failure))
            reinterpret_cast<ZipModuleEntry>(entry)(m_services);
    }

    std::vector<std::string> m_paths;
    std::once_flag m_loaded;
    ZipServices m_services;
    std::string m_failure;
};

// Each thread's callbacks while no module is there, as the engine keeps them, so ZpArchive
// reports to the print callback its thread set. Nothing can be packed without the module, so
// no options are kept.
thread_local ZIPUSERFUNCTIONS t_functions;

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
        // Null clears the callbacks this thread set before, so a later ZpArchive on it prints
        // nothing.
        t_functions = functions ? *functions : ZIPUSERFUNCTIONS{};
        return 1;
    }
    int ZpSetOptions(const ZPOPT* options) override {
        if (Zip32* zip = engine())
            return zip->ZpSetOptions(options);
        return options ? 1 : 0;
    }
    ZPOPT ZpGetOptions() override {
        if (Zip32* zip = engine())
            return zip->ZpGetOptions();
        return ZPOPT{};
    }
    int ZpArchive(ZCL command) override {
        if (Zip32* zip = engine())
            return zip->ZpArchive(command);
        print(t_functions.print, std::string("zip error: Could not create the archive ") +
                                     (command.lpszZipFN ? command.lpszZipFN : "") + ": " +
                                     m_module->failure() + "\n");
        return zipresult::Create;
    }

private:
    // Makes the engine on the first call and keeps it for this object's life. Null means the
    // module gave no services, and each caller then takes its own fallback.
    Zip32* engine() {
        std::call_once(m_made, [this] {
            if (const ZipServices* services = m_module->services())
                m_engine = services->zip32(m_drives);
        });
        return m_engine.get();
    }

    // Declared before m_engine, so the engine is destroyed first, while the module holder still
    // exists.
    std::shared_ptr<ZipModule> m_module;
    // Held by reference: it must outlive this object, since the engine may be made from it as late
    // as the first call.
    Drives& m_drives;
    std::once_flag m_made;
    std::unique_ptr<Zip32> m_engine;
};

class ModuleUnzip32 : public Unzip32 {
public:
    ModuleUnzip32(std::shared_ptr<ZipModule> module, Drives& drives)
        : m_module(std::move(module)), m_drives(drives) {}

    int Wiz_SingleEntryUnzip(int ifnc, const char* const* ifnv, int xfnc, const char* const* xfnv,
                             const DCL* options, USERFUNCTIONS* functions) override {
        std::call_once(m_made, [this] {
            if (const ZipServices* services = m_module->services())
                m_engine = services->unzip32(m_drives);
        });
        if (m_engine)
            return m_engine->Wiz_SingleEntryUnzip(ifnc, ifnv, xfnc, xfnv, options, functions);
        // The callbacks come with the call itself, so nothing is kept per thread as it is for
        // zipping.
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

} // namespace

ZipServices moduleZipServices(std::vector<std::string> paths) {
    // Both factories capture this one holder, so zip and unzip objects share a single load and its
    // failure text.
    auto module = std::make_shared<ZipModule>(std::move(paths));
    return {
        [module](Drives& drives) { return std::make_unique<ModuleZip32>(module, drives); },
        [module](Drives& drives) { return std::make_unique<ModuleUnzip32>(module, drives); },
    };
}

std::vector<std::string> zipModulePaths() {
    // The installed path is appended to the program folder as it stands, with no separator added.
    return {programFolder() + TQ_ZIP_MODULE_INSTALLED, TQ_ZIP_MODULE_BUILT};
}

} // namespace tq::platform
