#pragma once

#include "platform/Registry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace tq::platform {

// The processor facts the registry gives under HARDWARE\DESCRIPTION\System\CentralProcessor\0.
struct CpuFacts {
    QString vendor;              // VendorIdentifier ("GenuineIntel")
    QString identifier;          // Identifier ("Family 6 Model 85 Stepping 7")
    std::optional<uint32_t> mhz; // ~MHZ
};

// The facts of the first processor in a /proc/cpuinfo text; fields the text lacks stay empty.
CpuFacts parseCpuInfo(const QByteArray& cpuinfo);

// The full name in a user database comment field ("Ada Lovelace,Room 1,,"): its first part.
QString fullNameOfGecos(const QByteArray& gecos);

// HKEY_LOCAL_MACHINE as the program reads it, answered from Linux sources:
// - the processor key from /proc/cpuinfo;
// - "SOFTWARE\Microsoft\Windows NT\CurrentVersion" "RegisteredOwner": the user's full name from
//   the user database (organization and product ID have no Linux counterpart);
// - "SOFTWARE\Microsoft\Shared Tools\MSINFO" "PATH": the command line of the first installed
//   system-information program, its program as a Windows path.
// Facts are read once, on first use; safe from any thread.
class LinuxMachineKeys {
public:
    // Turns a native program path into the program's Windows path (set by the platform).
    std::function<std::optional<QString>(const std::string&)> toProgramPath;

    bool keyExists(const QString& key);
    std::optional<RegistryData> value(const QString& key, const QString& name);

    // Key paths, as the program writes them.
    static QString processorKey();
    static QString currentVersionKey();
    static QString msinfoKey();

private:
    void load();

    std::once_flag m_loaded;
    CpuFacts m_cpu;
    QString m_owner;
    QString m_msinfo;
};

// The command line of the first system-information program found on the search path, with
// its program's native path ("/usr/bin/hardinfo"); empty when none is installed.
QString findSystemInfoProgram(
    const std::function<QString(const QString&)>& findExecutable,
    const std::function<std::optional<QString>(const std::string&)>& toProgramPath);

} // namespace tq::platform
