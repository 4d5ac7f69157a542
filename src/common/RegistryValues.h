#pragma once

#include "platform/Registry.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tq {

// The bytes a value query leaves in the program's 1024-byte buffer, cut to the returned count
// less one when the last of them is NUL; nullopt when the value does not fit the buffer (the
// query fails).
std::optional<QByteArray> RegistryBufferBytes(const platform::RegistryData& data);

// A DWORD's bytes (little-endian; missing high bytes are zero) written as a decimal number.
QString DWordText(const QByteArray& bytes);

// One value as text: a DWORD as its decimal number, any other type as its text; empty when the
// key cannot be opened for querying or the value cannot be read.
QString GetRegValue(platform::Registry& registry, platform::Hive root, const QString& key,
                    const QString& name);

} // namespace tq
