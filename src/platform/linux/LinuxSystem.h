#pragma once

#include "platform/Drives.h"
#include "platform/System.h"

#include <QByteArray>

namespace tq::platform {

// The machine's facts from the kernel (uname), /etc/os-release and the user database; programs
// started by argument list.
class LinuxSystem : public System {
public:
    explicit LinuxSystem(Drives& drives) : m_drives(drives) {}

    OsVersion version() override;
    QString computerName() override;
    QString userName() override;
    int64_t physicalMemory() override;
    void preferLargePages(void* data, size_t bytes) override;
    void startProgram(const QString& commandLine) override;
    // The terminal of terminalCommand() for XDG_CURRENT_DESKTOP, started in the folder.
    void openTerminal(const QString& folder) override;

private:
    Drives& m_drives;
};

// The version record of a kernel release ("6.1.0-18-amd64": 6, 1, 0) and version string (the
// update text), with the system's PRETTY_NAME from an os-release text.
OsVersion linuxVersion(const QByteArray& release, const QByteArray& version,
                       const QByteArray& osRelease);

} // namespace tq::platform
