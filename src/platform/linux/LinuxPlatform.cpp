/*
 * Builds the set of services the program runs on under Linux and hands them over as one Platform.
 * Many are constructed around a single LinuxDrives object, whose map turns native paths into the
 * program's own and back. That object comes from DrivesReadAhead, which reads it on a second
 * thread, or is made on the spot when none is passed. The order of construction matters, because
 * several services borrow objects made just before them.
 */
#include "platform/linux/LinuxPlatform.h"

#include "platform/NativeNames.h"
#include "platform/linux/IniSettings.h"
#include "platform/linux/InotifyWatcher.h"
#include "platform/linux/LinuxDesktop.h"
#include "platform/linux/LinuxDiskFormatter.h"
#include "platform/linux/LinuxDrives.h"
#include "platform/linux/LinuxFileTransfer.h"
#include "platform/linux/LinuxRegistry.h"
#include "platform/linux/LinuxShell.h"
#include "platform/linux/LinuxShellLinks.h"
#include "platform/linux/LinuxSystem.h"
#include "platform/linux/LinuxSystemView.h"
#include "platform/linux/LinuxWallpaper.h"
#include "platform/linux/ModulePrinter.h"
#include "platform/linux/PosixFileProperties.h"
#include "platform/linux/PosixFiles.h"
#include "platform/linux/PosixTreeScan.h"
#include "platform/linux/QtClipboard.h"
#include "platform/linux/QtDragSource.h"
#include "platform/linux/QtUi.h"
#include "platform/linux/SystemClock.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>

#include <unistd.h>

namespace tq::platform {

namespace {

bool themeInstalled(const QString& theme) {
    for (const QString& folder : QIcon::themeSearchPaths())
        if (QFileInfo::exists(folder + u'/' + theme + QStringLiteral("/index.theme")))
            return true;
    return false;
}

// Outside a desktop session (a bare X server, a window manager without settings daemon) Qt
// knows no icon theme but "hicolor", which holds almost no action or device pictures; a
// session may also name a theme this machine lacks (a KDE session's "breeze" on a machine
// without it). The first full theme installed stands in, so the program's pictures come from
// the desktop's usual set rather than from the style's few.
void useInstalledIconTheme() {
    // The cast gives null both without an application object and with one that has no GUI; no
    // theme is touched then.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    const QString current = QIcon::themeName();
    if (!current.isEmpty() && current != QStringLiteral("hicolor") && themeInstalled(current))
        return;
    // Tried in this order, the first installed wins; when none is, Qt's theme name stays as it
    // was.
    for (const char* theme : {"Adwaita", "breeze", "oxygen", "Tango", "gnome"}) {
        if (themeInstalled(QString::fromLatin1(theme))) {
            QIcon::setThemeName(QString::fromLatin1(theme));
            return;
        }
    }
}

} // namespace

// m_drives is declared before m_thread, so it is already constructed when the thread assigns to
// it; with the members swapped, the thread could write to a pointer not yet initialised.
DrivesReadAhead::DrivesReadAhead()
    : m_thread([this] { m_drives = std::make_unique<LinuxDrives>(); }) {}

// Destroying a joinable std::thread terminates the program, so a read that nobody took is joined
// here.
DrivesReadAhead::~DrivesReadAhead() {
    if (m_thread.joinable())
        m_thread.join();
}

std::unique_ptr<LinuxDrives> DrivesReadAhead::take() {
    // The join makes the thread's write visible before the pointer is moved out. A second call has
    // nothing to join and returns null.
    if (m_thread.joinable())
        m_thread.join();
    return std::move(m_drives);
}

std::unique_ptr<Platform> makeLinuxPlatform(const ZipServices& zip,
                                            std::unique_ptr<LinuxDrives> drives) {
    useInstalledIconTheme();
    Platform::Services services;
    if (!drives)
        drives = std::make_unique<LinuxDrives>();
    // Moving the unique_ptr on the next line leaves the object at its address, so this reference
    // stays good for the services and lambdas below.
    Drives& driveRef = *drives;
    services.drives = std::move(drives);
    services.files = std::make_unique<PosixFiles>(driveRef);
    services.treeScan = std::make_unique<PosixTreeScan>(driveRef);
    services.fileTransfer = std::make_unique<LinuxFileTransfer>(driveRef);
    services.fileProperties = std::make_unique<PosixFileProperties>(driveRef, *services.files);
    auto registry = std::make_unique<LinuxRegistry>();
    registry->machineKeys().toProgramPath = [&driveRef](const std::string& native) {
        return driveRef.map()->toVirtual(native);
    };
    services.registry = std::move(registry);
    services.settings = std::make_unique<IniSettings>();
    auto ui = std::make_unique<QtUi>();
    ui->toProgramPath = [&driveRef](const QString& native) {
        return driveRef.map()->toVirtual(native.toStdString());
    };
    ui->toNativePath = [&driveRef](const QString& path) -> QString {
        // An exception from the translation must not escape into the Ui, so it becomes a null
        // string.
        try {
            return QString::fromStdString(driveRef.map()->toNative(path));
        } catch (...) {
            return QString();
        }
    };
    auto clock = std::make_unique<SystemClock>();
    // The shell and the disk formatter borrow the Ui and the clock, so they are made before those
    // pointers move into `services`; afterwards `ui` and `clock` are null.
    services.shell = std::make_unique<LinuxShell>(driveRef, *ui, *clock, ::getuid(), nullptr,
                                                  [] { return LinuxSystemView().mountInfo(); });
    services.diskFormatter = std::make_unique<LinuxDiskFormatter>(*ui);
    services.ui = std::move(ui);
    services.clock = std::move(clock);
    services.dragSource = std::make_unique<QtDragSource>(driveRef);
    services.clipboard = std::make_unique<QtClipboard>(driveRef);
    services.zip32 = zip.zip32(driveRef);
    services.unzip32 = zip.unzip32(driveRef);
    services.desktop = std::make_unique<LinuxDesktop>();
    services.system = std::make_unique<LinuxSystem>(driveRef);
    services.shellLinks = std::make_unique<LinuxShellLinks>(driveRef, ShellPlaces::forUser());
    services.wallpaper =
        std::make_unique<LinuxWallpaper>(driveRef, qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    services.printer = modulePrinter(printerModulePaths());
    services.folderWatcher = std::make_unique<InotifyWatcher>(driveRef);
    return std::make_unique<Platform>(std::move(services));
}

} // namespace tq::platform
