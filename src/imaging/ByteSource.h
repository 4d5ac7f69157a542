#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace tq::imaging {

// Random access to the bytes of a file being parsed, so that a parser of a large file reads only
// the parts it needs.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual int64_t size() const = 0;
    // Up to `count` bytes from `offset`; fewer (or none) past the end.
    virtual QByteArray read(int64_t offset, int64_t count) = 0;
};

// Bytes already in memory (the view must outlive the source).
class MemorySource : public ByteSource {
public:
    explicit MemorySource(QByteArrayView bytes) : m_bytes(bytes) {}
    int64_t size() const override { return m_bytes.size(); }
    QByteArray read(int64_t offset, int64_t count) override;

private:
    QByteArrayView m_bytes;
};

// Little-endian fields at a position of a buffer; the caller checks the length.
inline uint16_t le16(const char* p) {
    return static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8);
}
inline uint32_t le32(const char* p) {
    return static_cast<uint32_t>(le16(p)) | static_cast<uint32_t>(le16(p + 2)) << 16;
}

// The most memory one decoded picture may take, counted as 32-bit pixels (width x height x 4).
constexpr int64_t MaxPictureBytes = int64_t(512) * 1024 * 1024;
// The largest picture any decoder here decodes, whoever asks: MaxPictureBytes of pixels.
constexpr int64_t MaxPicturePixels = MaxPictureBytes / 4;

} // namespace tq::imaging
