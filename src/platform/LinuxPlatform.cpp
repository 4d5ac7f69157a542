/*
 * Builds the parts of the Linux platform and joins them into one Platform. The drives come first
 * because the file layer and the path conversions of the user interface both refer to them, so
 * they must outlive both.
 */
#include "platform/LinuxPlatform.h"

#include "platform/IniSettings.h"
#include "platform/LinuxDrives.h"
#include "platform/LinuxRegistry.h"
#include "platform/NativeNames.h"
#include "platform/PosixFiles.h"
#include "platform/QtUi.h"

namespace tq::platform {

namespace {

class SystemClock : public Clock {
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
};

} // namespace

std::unique_ptr<Platform> makeLinuxPlatform() {
    Platform::Parts parts;
    auto drives = std::make_unique<LinuxDrives>();
    // Taken before the move empties the pointer; the object itself stays where it is.
    Drives& driveRef = *drives;
    parts.drives = std::move(drives);
    parts.files = std::make_unique<PosixFiles>(driveRef);
    parts.registry = std::make_unique<LinuxRegistry>();
    parts.settings = std::make_unique<IniSettings>();
    auto ui = std::make_unique<QtUi>();
    // Asks for the map on each call, so a refresh of the drives takes effect here too.
    ui->toProgramPath = [&driveRef](const QString& native) {
        return driveRef.map().toVirtual(native.toStdString());
    };
    ui->toNativePath = [&driveRef](const QString& path) -> QString {
        try {
            return QString::fromStdString(driveRef.map().toNative(path));
        } catch (...) {
            // A path that cannot be mapped becomes an empty string, so no exception reaches the
            // caller.
            return QString();
        }
    };
    parts.ui = std::move(ui);
    parts.clock = std::make_unique<SystemClock>();
    return std::make_unique<Platform>(std::move(parts));
}

} // namespace tq::platform
