#pragma once

#include <QString>

#include <optional>

namespace tq::platform {

enum class Hive { ClassesRoot, CurrentUser, LocalMachine };

// Read-only registry values. nullopt when the key or the value does not exist.
class Registry {
public:
    virtual ~Registry() = default;
    virtual bool keyExists(Hive hive, const QString& key) = 0;
    // `name` empty reads the key's unnamed default value.
    virtual std::optional<QString> value(Hive hive, const QString& key,
                                         const QString& name = QString()) = 0;
};

} // namespace tq::platform
