#pragma once

// Archive bytes made to measure for the zip reader's tests, and a file over bytes in memory.
#include "platform/Failure.h"
#include "platform/Files.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace tq::test {

struct Local {
    QByteArray name = {};
    QByteArray data = {};
    uint16_t method = 0;
    uint16_t flags = 0;
    uint16_t date = 0x5264;    // 2021-03-04
    uint16_t time = 0x28C4;    // 05:06:08
    int64_t compressed = -1;   // -1: the data's length
    int64_t uncompressed = -1; // -1: the data's length
    QByteArray extra = {};
};

inline void put16(QByteArray& out, uint16_t v) {
    out.append(char(v & 0xFF)).append(char(v >> 8));
}
inline void put32(QByteArray& out, uint32_t v) {
    put16(out, uint16_t(v & 0xFFFF));
    put16(out, uint16_t(v >> 16));
}
inline void put64(QByteArray& out, uint64_t v) {
    put32(out, uint32_t(v & 0xFFFFFFFF));
    put32(out, uint32_t(v >> 32));
}

// A local header with its name and extra field, without the data.
inline QByteArray localHeader(const Local& e) {
    QByteArray out;
    put32(out, 0x04034B50);
    put16(out, 20);
    put16(out, e.flags);
    put16(out, e.method);
    put16(out, e.time);
    put16(out, e.date);
    put32(out, 0); // CRC, not read
    put32(out, uint32_t(e.compressed < 0 ? e.data.size() : e.compressed));
    put32(out, uint32_t(e.uncompressed < 0 ? e.data.size() : e.uncompressed));
    put16(out, uint16_t(e.name.size()));
    put16(out, uint16_t(e.extra.size()));
    return out + e.name + e.extra;
}

// A local header followed by its data.
inline QByteArray entry(const Local& e) {
    return localHeader(e) + e.data;
}

// A central directory header naming a local header at `offset`.
inline QByteArray centralHeader(const QByteArray& name, uint32_t offset) {
    QByteArray out;
    put32(out, 0x02014B50);
    out.append(QByteArray(16, '\0')); // versions, flags, method, stamp, CRC: not read
    put32(out, 0);                    // sizes: not read
    put32(out, 0);
    put16(out, uint16_t(name.size()));
    put16(out, 0);
    put16(out, 0);
    out.append(QByteArray(8, '\0')); // disk, attributes
    put32(out, offset);
    return out + name;
}

inline QByteArray endRecord(uint16_t count, uint32_t size, uint32_t offset) {
    QByteArray out;
    put32(out, 0x06054B50);
    put32(out, 0);
    put16(out, count);
    put16(out, count);
    put32(out, size);
    put32(out, offset);
    put16(out, 0);
    return out;
}

// A signed data descriptor with 32-bit sizes.
inline QByteArray descriptor(uint32_t compressed, uint32_t uncompressed) {
    QByteArray out;
    put32(out, 0x08074B50);
    put32(out, 0);
    put32(out, compressed);
    put32(out, uncompressed);
    return out;
}

// Keeps `bytes` as a seed of the zip directory fuzz target when TQ_FUZZ_SEEDS names a folder:
// the hostile archives the tests make become a second seed corpus (fuzz/seeds/), named by
// their SHA-1 as libFuzzer names its inputs. Without the variable nothing is written.
inline void keepAsFuzzSeed(const QByteArray& bytes) {
    const QByteArray folder = qgetenv("TQ_FUZZ_SEEDS");
    if (folder.isEmpty())
        return;
    const QByteArray name = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
    const auto path = std::filesystem::path(folder.toStdString()) / name.toStdString();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f);
        std::fclose(f);
    }
}

inline QByteArray fixture(const char* name) {
    const auto path = std::filesystem::path(TQ_TESTS_DIR) / "zipview" / "fixtures" / name;
    QByteArray bytes;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            bytes.append(buffer, qsizetype(n));
        std::fclose(f);
    }
    return bytes;
}

// A file over bytes in memory that records its reads and can fail past a given position.
class MemoryFile : public platform::ReadableFile {
public:
    explicit MemoryFile(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    int64_t read(char* buffer, int64_t count) override {
        ++reads;
        const int64_t n = std::max<int64_t>(0, std::min<int64_t>(count, size() - m_position));
        if (failFrom >= 0 && m_position + n > failFrom)
            throw platform::Failure(57, QStringLiteral("Device I/O error"));
        std::copy_n(m_bytes.constData() + m_position, n, buffer);
        ranges.emplace_back(m_position, m_position + n);
        bytesRead += n;
        m_position += n;
        return n;
    }
    void seek(int64_t position) override { m_position = std::max<int64_t>(0, position); }
    int64_t position() const override { return m_position; }
    int64_t size() const override { return m_bytes.size(); }

    int64_t failFrom = -1; // a read reaching past this position fails
    int reads = 0;
    int64_t bytesRead = 0;
    std::vector<std::pair<int64_t, int64_t>> ranges; // [from, to) of each read

private:
    QByteArray m_bytes;
    int64_t m_position = 0;
};

} // namespace tq::test
