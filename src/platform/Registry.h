#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace tq::platform {

enum class Hive { ClassesRoot, CurrentUser, LocalMachine };

// What a key is opened for: querying only, or reading with write and create rights.
enum class KeyAccess { Query, ReadWrite };

// Value types, numbered as the registry numbers them.
namespace regtype {
constexpr uint32_t Sz = 1;
constexpr uint32_t DWord = 4;
} // namespace regtype

// A value as the registry stores it: a text's bytes end with their NUL; a DWORD is four bytes,
// little-endian.
struct RegistryData {
    uint32_t type = regtype::Sz;
    QByteArray bytes;
};

// Read-only registry values. nullopt when the key or the value does not exist.
class Registry {
public:
    virtual ~Registry() = default;
    virtual bool keyExists(Hive hive, const QString& key) = 0;
    // `name` empty reads the key's unnamed default value.
    virtual std::optional<QString> value(Hive hive, const QString& key,
                                         const QString& name = QString()) = 0;

    // Whether `key` can be opened for `access`: false when it is missing or the rights are
    // refused.
    virtual bool openKey(Hive hive, const QString& key, KeyAccess access) = 0;
    // A value's type and stored bytes; nullopt when the key or the value does not exist.
    virtual std::optional<RegistryData> queryValue(Hive hive, const QString& key,
                                                   const QString& name) = 0;
};

} // namespace tq::platform
