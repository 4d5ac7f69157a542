/*
 * Answers registry reads from two sources: file classes from Qt's MIME database and machine facts
 * from LinuxMachineKeys; other hives have no keys here. Look-ups of a class go through
 * classesRootDefault, which caches each answer, even a missing one, and lets one thread work on a
 * key while others asking for it wait.
 */
#include "platform/linux/LinuxRegistry.h"

#include <QMimeDatabase>
#include <QScopeGuard>

namespace tq::platform {

std::optional<QString> LinuxRegistry::classesRootDefault(const QString& key) {
    const QString folded = key.toLower();
    {
        // The lock covers this block only, so a look-up in progress does not hold up questions
        // about other keys.
        std::unique_lock lock(m_mutex);
        m_answered.wait(lock, [&] { return !m_asking.contains(folded); });
        if (auto it = m_classes.constFind(folded); it != m_classes.constEnd())
            return *it;
        // Reached after a wait only if the other look-up left no answer, by throwing; this thread
        // then tries itself.
        m_asking.insert(folded);
    }
    // However the look-up ends, whoever waits for it is let go.
    const auto done = qScopeGuard([&] {
        {
            const std::lock_guard lock(m_mutex);
            m_asking.remove(folded);
        }
        m_answered.notify_all();
    });

    std::optional<QString> answer;
    QMimeDatabase db; // cheap handle; the database itself loads once per process
    if (folded.startsWith(u'.') && folded.size() > 1) {
        // Matching by a bare name checks globs only, without touching any file.
        const QMimeType type =
            db.mimeTypeForFile(QStringLiteral("x") + folded, QMimeDatabase::MatchExtension);
        if (type.isValid() && !type.isDefault())
            answer = type.name();
    } else if (!folded.isEmpty()) {
        const QMimeType type = db.mimeTypeForName(folded);
        if (type.isValid() && !type.isDefault() && !type.comment().isEmpty())
            answer = type.comment();
    }
    // The database answers any thread.
    const std::lock_guard lock(m_mutex);
    // Locals are destroyed in reverse order, so this lock is released before `done` runs and locks
    // the same mutex; the other way round would deadlock.
    m_classes.insert(folded, answer);
    return answer;
}

bool LinuxRegistry::keyExists(Hive hive, const QString& key) {
    if (hive == Hive::LocalMachine)
        return m_machine.keyExists(key);
    return hive == Hive::ClassesRoot && classesRootDefault(key).has_value();
}

std::optional<QString> LinuxRegistry::value(Hive hive, const QString& key, const QString& name) {
    if (hive == Hive::ClassesRoot && name.isEmpty())
        return classesRootDefault(key);
    if (hive == Hive::LocalMachine) {
        const std::optional<RegistryData> data = m_machine.value(key, name);
        if (!data)
            return std::nullopt;
        // Four bytes, lowest first: 2C 01 00 00 gives 44 + 256, returned as "300".
        if (data->type == regtype::DWord)
            return QString::number(
                uint32_t(uchar(data->bytes[0])) | uint32_t(uchar(data->bytes[1])) << 8 |
                uint32_t(uchar(data->bytes[2])) << 16 | uint32_t(uchar(data->bytes[3])) << 24);
        // Drops the terminating zero byte, the same one queryValue appends to text: "abc" is 4
        // bytes there.
        return QString::fromUtf8(data->bytes.chopped(1));
    }
    return std::nullopt;
}

bool LinuxRegistry::openKey(Hive hive, const QString& key, KeyAccess) {
    return keyExists(hive, key);
}

std::optional<RegistryData> LinuxRegistry::queryValue(Hive hive, const QString& key,
                                                      const QString& name) {
    if (hive == Hive::LocalMachine)
        return m_machine.value(key, name);
    const std::optional<QString> text = value(hive, key, name);
    if (!text)
        return std::nullopt;
    return RegistryData{regtype::Sz, text->toUtf8() + '\0'};
}

} // namespace tq::platform
