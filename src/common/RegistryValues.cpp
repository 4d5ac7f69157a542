/*
 * Reads a registry value as text: GetRegValue opens the key, queries the value, limits its bytes
 * with RegistryBufferBytes and picks the number or text form by type. A failure on the way gives
 * an empty string, which the caller cannot tell from an empty value.
 */
#include "common/RegistryValues.h"

namespace tq {

namespace {
constexpr qsizetype BufferSize = 1024;
}

std::optional<QByteArray> RegistryBufferBytes(const platform::RegistryData& data) {
    if (data.bytes.size() > BufferSize)
        return std::nullopt;
    QByteArray bytes = data.bytes;
    // Just one NUL is taken off, whatever the type, so a DWORD with a zero high byte arrives in
    // DWordText with three bytes.
    if (!bytes.isEmpty() && bytes.back() == '\0')
        bytes.chop(1);
    return bytes;
}

QString DWordText(const QByteArray& bytes) {
    uint32_t value = 0;
    // Bytes 2C 01 00 give 44 + 256 = 300. The cast to uchar keeps bytes from 0x80 up from being
    // sign-extended.
    for (qsizetype i = 0; i < 4 && i < bytes.size(); ++i)
        value |= uint32_t(uchar(bytes[i])) << (8 * i);
    return QString::number(value);
}

QString GetRegValue(platform::Registry& registry, platform::Hive root, const QString& key,
                    const QString& name) {
    if (!registry.openKey(root, key, platform::KeyAccess::Query))
        return QString();
    const std::optional<platform::RegistryData> data = registry.queryValue(root, key, name);
    if (!data)
        return QString();
    const std::optional<QByteArray> bytes = RegistryBufferBytes(*data);
    if (!bytes)
        return QString();
    if (data->type == platform::regtype::DWord)
        return DWordText(*bytes);
    return QString::fromUtf8(*bytes);
}

} // namespace tq
