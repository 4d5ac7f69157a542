#pragma once

#include "platform/Registry.h"
#include "platform/linux/LinuxMachineKeys.h"

#include <QHash>
#include <QSet>

#include <condition_variable>
#include <mutex>

namespace tq::platform {

// The registry keys the program reads, answered from Linux sources:
// HKCR\.ext -> the MIME type of the extension; HKCR\<mime type> -> its description in the user's
// language. application/octet-stream (unknown) has no key. Answers are cached per key; the cache
// is locked, so jobs on worker threads may read the registry too.
class LinuxRegistry : public Registry {
public:
    bool keyExists(Hive hive, const QString& key) override;
    std::optional<QString> value(Hive hive, const QString& key, const QString& name) override;
    // Keys are virtual: one that exists opens for any access.
    bool openKey(Hive hive, const QString& key, KeyAccess access) override;
    std::optional<RegistryData> queryValue(Hive hive, const QString& key,
                                           const QString& name) override;

    // HKEY_LOCAL_MACHINE (the machine's facts).
    LinuxMachineKeys& machineKeys() { return m_machine; }

private:
    std::optional<QString> classesRootDefault(const QString& key);

    std::mutex m_mutex; // guards m_classes and m_asking
    QHash<QString, std::optional<QString>> m_classes;
    // Keys one thread is looking up now: another thread asking for one of them waits for that
    // answer rather than looking it up again (the window's first listing, while the types are
    // fetched ahead for it).
    QSet<QString> m_asking;
    std::condition_variable m_answered;
    LinuxMachineKeys m_machine;
};

} // namespace tq::platform
