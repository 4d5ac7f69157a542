#pragma once

#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/DiskFormatter.h"
#include "platform/DragSource.h"
#include "platform/Drives.h"
#include "platform/FileProperties.h"
#include "platform/FileTransfer.h"
#include "platform/Files.h"
#include "platform/FolderWatcher.h"
#include "platform/Printer.h"
#include "platform/Registry.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "platform/ShellLinks.h"
#include "platform/System.h"
#include "platform/TreeScan.h"
#include "platform/Ui.h"
#include "platform/Unzip32.h"
#include "platform/Wallpaper.h"
#include "platform/Zip32.h"

#include <functional>
#include <memory>

namespace tq::platform {

// The zip and unzip services a platform is built with, each made over the platform's drives:
// the zip engine offers them and the maker of a platform takes them.
struct ZipServices {
    std::function<std::unique_ptr<Zip32>(Drives&)> zip32;
    std::function<std::unique_ptr<Unzip32>(Drives&)> unzip32;
};

// The one door to the operating system: built once in main() (or by a test's FakePlatform) and
// handed by reference to every window and class that needs it.
class Platform {
public:
    struct Services {
        std::unique_ptr<Drives> drives;
        std::unique_ptr<Files> files; // may refer to *drives
        std::unique_ptr<Registry> registry;
        std::unique_ptr<Settings> settings;
        std::unique_ptr<Ui> ui;
        std::unique_ptr<Clock> clock;
        std::unique_ptr<DragSource> dragSource;
        std::unique_ptr<Clipboard> clipboard;           // may refer to *drives
        std::unique_ptr<FileProperties> fileProperties; // may refer to *drives and *files
        std::unique_ptr<Zip32> zip32;                   // may refer to *drives
        std::unique_ptr<Unzip32> unzip32;               // may refer to *drives
        std::unique_ptr<Shell> shell;
        std::unique_ptr<Desktop> desktop;
        std::unique_ptr<System> system;
        std::unique_ptr<ShellLinks> shellLinks;
        std::unique_ptr<Wallpaper> wallpaper;
        std::unique_ptr<Printer> printer;
        std::unique_ptr<DiskFormatter> diskFormatter;
        std::unique_ptr<TreeScan> treeScan;           // may refer to *drives
        std::unique_ptr<FolderWatcher> folderWatcher; // may refer to *drives
        std::unique_ptr<FileTransfer> fileTransfer;   // may refer to *drives
    };

    explicit Platform(Services services) : m(std::move(services)) {}
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform() = default;

    Drives& drives() { return *m.drives; }
    Files& files() { return *m.files; }
    Registry& registry() { return *m.registry; }
    Settings& settings() { return *m.settings; }
    Ui& ui() { return *m.ui; }
    Clock& clock() { return *m.clock; }
    DragSource& dragSource() { return *m.dragSource; }
    Clipboard& clipboard() { return *m.clipboard; }
    FileProperties& fileProperties() { return *m.fileProperties; }
    Zip32& zip32() { return *m.zip32; }
    Unzip32& unzip32() { return *m.unzip32; }
    Shell& shell() { return *m.shell; }
    Desktop& desktop() { return *m.desktop; }
    System& system() { return *m.system; }
    ShellLinks& shellLinks() { return *m.shellLinks; }
    Wallpaper& wallpaper() { return *m.wallpaper; }
    Printer& printer() { return *m.printer; }
    DiskFormatter& diskFormatter() { return *m.diskFormatter; }
    FolderWatcher& folderWatcher() { return *m.folderWatcher; }
    TreeScan& treeScan() { return *m.treeScan; }
    FileTransfer& fileTransfer() { return *m.fileTransfer; }

protected:
    Services m;
};

} // namespace tq::platform
