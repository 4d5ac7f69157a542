/*
 * Finds a system-information program through the registry and starts it, or tells the user that
 * none is available. StartSysInfo tries two registry values in turn through GetKeyValue, and its
 * first successful start ends the call.
 */
#include "desktop/SystemInfo.h"

#include "common/RegistryValues.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "platform/Ui.h"

#include <QCoreApplication>

namespace tq {

using platform::Hive;

bool GetKeyValue(platform::Registry& registry, Hive root, const QString& key, const QString& name,
                 QString& result) {
    // Opening serves as a test of access rights; the query below names the root and key again.
    if (!registry.openKey(root, key, platform::KeyAccess::ReadWrite)) {
        result.clear();
        return false;
    }
    const std::optional<platform::RegistryData> data = registry.queryValue(root, key, name);
    const std::optional<QByteArray> bytes = data ? RegistryBufferBytes(*data) : std::nullopt;
    if (!bytes) {
        result.clear();
        return false;
    }
    if (data->type == platform::regtype::Sz)
        result = QString::fromUtf8(*bytes);
    else if (data->type == platform::regtype::DWord)
        result = DWordText(*bytes);
    return true;
}

void StartSysInfo(const SysInfoServices& services) {
    platform::Registry& registry = services.registry;
    try {
        QString path;
        if (GetKeyValue(registry, Hive::LocalMachine,
                        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                        QStringLiteral("PATH"), path)) {
            services.system.startProgram(path);
            return;
        }
        // Reached only when the first lookup returned false. An exception in either route goes
        // straight to the message, so a failed start there does not lead on to this one.
        if (GetKeyValue(registry, Hive::LocalMachine,
                        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                        QStringLiteral("MSINFO"), path)) {
            path += QStringLiteral("\\MSINFO32.EXE");
            if (services.files.exists(path)) {
                // Quoted only after the existence check, which needs the bare path; without quotes
                // a folder such as "Program Files" could be split at its blank.
                services.system.startProgram(path.contains(u' ') ? u'"' + path + u'"' : path);
                return;
            }
        }
    } catch (...) {
        // A program that cannot be started ends in the message below.
    }
    services.ui.messageBox(QCoreApplication::translate(
        "SystemInfo", "System Information Is Unavailable At This Time"));
}

} // namespace tq
