#include "zipview/ZipDirectoryReader.h"
#include "zipview/ZipBytes.h"
#include "zipview/ZipEntryName.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace tq {
namespace {

using test::entry;
using test::Local;
using test::MemoryFile;

std::vector<ZipEntry> readAll(MemoryFile& file) {
    std::vector<ZipEntry> entries;
    ZipDirectoryReader(file).read(entries);
    return entries;
}

std::vector<ZipEntry> readAll(const QByteArray& bytes) {
    test::keepAsFuzzSeed(bytes);
    MemoryFile file(bytes);
    return readAll(file);
}

QStringList fullNames(const std::vector<ZipEntry>& entries) {
    QStringList names;
    for (const auto& e : entries)
        names << e.path + e.name;
    return names;
}

// What zipinfo reports of an entry: stored name, sizes, method, encryption, DOS stamp.
struct Expected {
    const char* name;
    uint64_t uncompressed, compressed;
    uint16_t method;
    bool encrypted;
    uint16_t date, time;
};

uint16_t dosDate(int y, int m, int d) {
    return uint16_t((y - 1980) << 9 | m << 5 | d);
}
uint16_t dosTime(int h, int m, int s) {
    return uint16_t(h << 11 | m << 5 | s / 2);
}

// Archives written by Info-ZIP zip (to a file and to a pipe), Python's zipfile (to a pipe, and
// with ZIP64 headers) and Java's jar list every entry with what zipinfo reports. Entries whose
// sizes follow their data and whose headers lack the compressed size show no sizes.
TEST(ZipDirectoryReader, ListsArchivesOfRealToolsAsZipinfoDoes) {
    const uint16_t d21 = dosDate(2021, 3, 4), t21 = dosTime(5, 6, 8);
    const uint16_t d22 = dosDate(2022, 11, 30), t22 = dosTime(23, 59, 58);
    const uint16_t d99 = dosDate(1999, 12, 31), t99 = dosTime(12, 0, 0);
    const uint16_t d20 = dosDate(2020, 1, 2), d23 = dosDate(2023, 6, 7);
    const uint16_t d24 = dosDate(2024, 2, 29), t24 = dosTime(10, 20, 30);
    const uint16_t d26 = dosDate(2026, 12, 15), t26 = dosTime(8, 48, 22);
    struct Case {
        const char* fixture;
        std::vector<Expected> entries;
    } cases[] = {
        {"infozip.zip",
         {{"a.txt", 12, 12, 0, false, d21, t21},
          {"docs/", 0, 0, 0, false, d22, t22},
          {"docs/b.txt", 441, 19, 8, false, d22, t22},
          {"max.txt", 481, 16, 8, false, d99, t99},
          {"fast.txt", 301, 13, 8, false, d99, t99},
          {"secret.txt", 11, 23, 0, true, d99, t99}}},
        {"izstream.zip",
         {{"a.txt", 0, 0, 8, false, d21, t21},
          {"docs/b.txt", 0, 0, 8, false, d22, t22},
          {"max.txt", 0, 0, 8, false, d99, t99}}},
        {"pystream.zip",
         {{"one.txt", 0, 0, 8, false, d20, dosTime(3, 4, 6)},
          {"sub/trap.bin", 0, 0, 0, false, d20, dosTime(3, 4, 8)},
          {"three.txt", 0, 0, 8, false, d20, dosTime(3, 4, 10)}}},
        {"zip64.zip",
         {{"big.txt", 550, 19, 8, false, d23, dosTime(8, 9, 10)},
          {"small/x.dat", 3, 5, 8, false, d23, dosTime(8, 9, 12)}}},
        {"app.jar",
         {{"META-INF/", 0, 0, 8, false, d26, t26},
          {"META-INF/MANIFEST.MF", 0, 0, 8, false, d26, t26},
          {"README", 0, 0, 8, false, d24, t24},
          {"pkg/", 0, 0, 0, false, d24, t24},
          {"pkg/Data.txt", 0, 0, 8, false, d24, t24}}},
        {"empty.zip", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const QByteArray bytes = test::fixture(c.fixture);
        ASSERT_FALSE(bytes.isEmpty());
        const auto entries = readAll(bytes);
        ASSERT_EQ(entries.size(), c.entries.size()) << fullNames(entries).join(u' ').toStdString();
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& e = entries[i];
            const auto& x = c.entries[i];
            EXPECT_EQ(e.path + e.name, QString::fromUtf8(x.name));
            EXPECT_EQ(e.uncompressedSize, x.uncompressed) << x.name;
            EXPECT_EQ(e.compressedSize, x.compressed) << x.name;
            EXPECT_EQ(e.method, x.method) << x.name;
            EXPECT_EQ(bool(e.flags & 1), x.encrypted) << x.name;
            EXPECT_EQ(e.dosDate, x.date) << x.name;
            EXPECT_EQ(e.dosTime, x.time) << x.name;
        }
    }
}

// Entries whose sizes follow their data, without a central directory to say where the next
// header is (a download cut off, data put before the archive): the walk finds each data
// descriptor, so no entry is lost, and the local header signature stored inside trap.bin's
// data (where four-byte steps from the data's start would meet it) never becomes a row.
TEST(ZipDirectoryReader, FollowsEntriesWhoseSizesFollowTheirData) {
    const QByteArray python = test::fixture("pystream.zip");
    const QByteArray infozip = test::fixture("izstream.zip");
    const QByteArray jar = test::fixture("app.jar");
    const QStringList pythonNames{"one.txt", "sub/trap.bin", "three.txt"};
    const QByteArray stub = QByteArray("#!/bin/sh\necho self-extracting\n").leftJustified(96, ' ');
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList names;
    } cases[] = {
        {"no central directory", python.left(python.indexOf("PK\x01\x02")), pythonNames},
        {"cut inside the last data", python.left(python.indexOf("three.txt") + 12), pythonNames},
        {"Info-ZIP, no central directory",
         infozip.left(infozip.indexOf("PK\x01\x02")),
         {"a.txt", "docs/b.txt", "max.txt"}},
        {"jar, no central directory",
         jar.left(jar.indexOf("PK\x01\x02")),
         {"META-INF/", "META-INF/MANIFEST.MF", "README", "pkg/", "pkg/Data.txt"}},
        {"data before the archive", stub + python, pythonNames},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fullNames(readAll(c.bytes)), c.names) << c.what;
}

// The walk over outside bytes: it ends on a zero word, a directory signature or the end of the
// file, passes over other words four bytes at a time, drops a header cut short by the end of
// the file and keeps one whose data is cut short.
TEST(ZipDirectoryReader, WalksDamagedAndForeignBytesSafely) {
    const QByteArray a = entry({.name = "a.txt", .data = "alpha"});
    const QByteArray b = entry({.name = "b.txt", .data = "beta"});
    const QByteArray header = test::localHeader({.name = "a.txt", .data = "alpha"});
    QByteArray absurd = test::localHeader({.name = "x", .extra = QByteArray(4, 'e')});
    absurd[26] = absurd[27] = absurd[28] = absurd[29] = char(0xFF); // 64 KiB name and extra
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList names;
    } cases[] = {
        {"zero-byte file", {}, {}},
        {"text file", "Just some words, not an archive at all.\n", {}},
        {"foreign words, then a header", "JUNKjunk" + a + b, {"a.txt", "b.txt"}},
        {"a header off the four-byte steps", "JUNKjunk!!" + a, {}},
        {"zero word ends the walk", a + QByteArray(4, '\0') + b, {"a.txt"}},
        {"end record ends the walk", a + test::endRecord(0, 0, 0) + b, {"a.txt"}},
        {"one to three bytes after an entry", a + "PK\x03", {"a.txt"}},
        {"fixed part cut short", a + header.left(20), {"a.txt"}},
        {"name cut short", a + header.left(32), {"a.txt"}},
        {"extra field cut short", entry({.name = "a", .extra = QByteArray(4, 'e')}).left(33), {}},
        {"absurd name and extra lengths", a + absurd, {"a.txt"}},
        {"data cut short",
         a + entry({.name = "b.txt", .data = "beta", .compressed = 400}),
         {"a.txt", "b.txt"}},
        {"size past any file", entry({.name = "a.txt", .compressed = 0xFFFFFFFE}) + b, {"a.txt"}},
        {"ZIP64 marker without its block",
         entry({.name = "a.txt", .compressed = 0xFFFFFFFF, .uncompressed = 0xFFFFFFFF}) + b,
         {"a.txt"}},
        {"sizes after the data, no descriptor anywhere",
         entry({.name = "a.txt",
                .data = "PK\x03\x04 in the data",
                .flags = 8,
                .compressed = 0,
                .uncompressed = 0}),
         {"a.txt"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fullNames(readAll(c.bytes)), c.names) << c.what;
}

// An entry whose sizes follow its data but that has no descriptor with matching sizes, and that
// no central directory lists, does not say where it ends: the walk goes on from its data start
// in four-byte steps, so the entries after it are still found.
TEST(ZipDirectoryReader, EntryWithoutMatchingDescriptorHidesNoLaterEntry) {
    const Local streamed{
        .name = "a.txt", .data = "alphaalp", .flags = 8, .compressed = 0, .uncompressed = 0};
    QByteArray wrongSizes;
    test::put32(wrongSizes, 0x08074B50);
    wrongSizes.append("CRC!");
    test::put32(wrongSizes, 99);
    test::put32(wrongSizes, 99);
    const QByteArray b = entry({.name = "b.txt", .data = "beta"});
    const QByteArray c = entry({.name = "c.txt", .data = "gamma"});
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"no descriptor at all", entry(streamed) + b + c},
        {"a descriptor whose sizes do not match", entry(streamed) + wrongSizes + b + c},
    };
    for (const auto& k : cases)
        EXPECT_EQ(fullNames(readAll(k.bytes)), QStringList({"a.txt", "b.txt", "c.txt"})) << k.what;
}

// Twenty thousand streamed entries, none with a descriptor: a search for each that ran to the
// end of the file would take time growing with the square of the archive's size. The walk still
// finds every entry (the time is measured by the zip listing benchmark).
TEST(ZipDirectoryReader, ListsEveryStreamedEntryOfAnArchiveWithoutDescriptors) {
    const QByteArray one = entry({.name = "n", .flags = 8, .compressed = 0, .uncompressed = 0});
    MemoryFile file(one.repeated(20000));
    const auto entries = readAll(file);
    ASSERT_EQ(entries.size(), 20000u);
    EXPECT_EQ(entries.back().offset, 19999 * one.size());
}

// A ZIP64 local header gives its sizes in its extra field; the walk skips the real amount.
TEST(ZipDirectoryReader, ReadsSizesFromTheZip64Block) {
    QByteArray extra;
    test::put16(extra, 0x5455); // another block first
    test::put16(extra, 1);
    extra.append('x');
    test::put16(extra, 0x0001);
    test::put16(extra, 16);
    test::put64(extra, 600);
    test::put64(extra, 5);
    const QByteArray bytes = entry({.name = "big.dat",
                                    .data = "54321",
                                    .compressed = 0xFFFFFFFF,
                                    .uncompressed = 0xFFFFFFFF,
                                    .extra = extra}) +
                             entry({.name = "next.txt", .data = "n"});
    const auto entries = readAll(bytes);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].uncompressedSize, 600u);
    EXPECT_EQ(entries[0].compressedSize, 5u);
    EXPECT_EQ(entries[1].name, QStringLiteral("next.txt"));
}

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

TEST(ZipDirectoryReader, DecodesAndSplitsNames) {
    struct Case {
        QByteArray stored;
        uint16_t flags;
        QString name, path;
    } cases[] = {
        {"docs/b.txt", 0, "b.txt", "docs/"},
        {"docs/", 0, "", "docs/"},
        {"a/b/c.txt", 0, "c.txt", "a/b/"},
        {"back\\slash.txt", 0, "back\\slash.txt", ""},
        {"", 0, "", ""},
        {"d\xC3\xADr/\xC3\xA9t\xC3\xA9.txt", 0x0800, utf8("été.txt"), utf8("dír/")},
        {"d\xC3\xADr/\xC3\xA9t\xC3\xA9.txt", 0, utf8("été.txt"), utf8("dír/")},
        {"d\xA1r/\x82t\x82.txt", 0, utf8("été.txt"), utf8("dír/")},      // code page 437
        {"d\xC3\xADr/\x82t\x82.txt", 0, utf8("été.txt"), utf8("d├¡r/")}, // one name, one page
        {"bad\xFF.txt", 0x0800, utf8("bad\u00A0.txt"), ""},
        {"\xC0\xAF", 0, utf8("└»"), ""}, // an overlong "/"
        {QByteArray("nul\0inside", 10), 0, QString::fromUtf8("nul\0inside", 10), ""},
    };
    QByteArray bytes;
    for (const auto& c : cases)
        bytes += entry({.name = c.stored, .flags = c.flags});
    const auto entries = readAll(bytes);
    ASSERT_EQ(entries.size(), std::size(cases));
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, cases[i].name) << i;
        EXPECT_EQ(entries[i].path, cases[i].path) << i;
    }
}

// Stepping over many megabytes of foreign bytes costs a few dozen reads, not one per word;
// large packed data is seeked over, not read, also where an entry's sizes follow its data and
// the central directory says where the next header is.
TEST(ZipDirectoryReader, ReadsThroughABufferAndSeeksOverData) {
    MemoryFile foreign(QByteArray(16 << 20, 'A'));
    EXPECT_TRUE(readAll(foreign).empty());
    EXPECT_LT(foreign.reads, 40);

    const QByteArray big(4 << 20, 'D');
    const QByteArray first = entry({.name = "first.bin", .data = big});
    const QByteArray streamed =
        entry(
            {.name = "streamed.bin", .data = big, .flags = 8, .compressed = 0, .uncompressed = 0}) +
        test::descriptor(uint32_t(big.size()), uint32_t(big.size()));
    const QByteArray last = entry({.name = "last.txt", .data = "end"});
    const QByteArray directory =
        test::centralHeader("first.bin", 0) +
        test::centralHeader("streamed.bin", uint32_t(first.size())) +
        test::centralHeader("last.txt", uint32_t(first.size() + streamed.size()));
    const QByteArray locals = first + streamed + last;
    MemoryFile archive(locals + directory +
                       test::endRecord(3, uint32_t(directory.size()), uint32_t(locals.size())));
    EXPECT_EQ(fullNames(readAll(archive)), QStringList({"first.bin", "streamed.bin", "last.txt"}));
    EXPECT_LT(archive.bytesRead, 256 * 1024);
}

// A failed read ends the walk with its failure; the entries read before it stay.
TEST(ZipDirectoryReader, KeepsEntriesReadBeforeAFailedRead) {
    QByteArray bytes;
    for (int i = 0; i < 3; ++i)
        bytes += entry({.name = "f" + QByteArray::number(i), .data = QByteArray(40000, 'x')});
    MemoryFile file(bytes);
    file.failFrom = 2 * (30 + 2 + 40000) + 10; // inside the third header
    std::vector<ZipEntry> entries;
    try {
        ZipDirectoryReader(file).read(entries);
        FAIL() << "the failed read was not passed on";
    } catch (const platform::Failure& failure) {
        EXPECT_EQ(failure.code, 57);
    }
    EXPECT_EQ(fullNames(entries), QStringList({"f0", "f1"}));
}

// A file of `size` bytes, zeros except for the pieces placed in it, as a sparse file reads.
class SparseFile : public platform::ReadableFile {
public:
    SparseFile(int64_t size, std::vector<std::pair<int64_t, QByteArray>> pieces)
        : m_size(size), m_pieces(std::move(pieces)) {}

    int64_t read(char* buffer, int64_t count) override {
        const int64_t n = std::max<int64_t>(0, std::min(count, m_size - m_position));
        std::fill_n(buffer, n, '\0');
        for (const auto& [at, bytes] : m_pieces) {
            const int64_t from = std::max(at, m_position);
            const int64_t to = std::min<int64_t>(at + bytes.size(), m_position + n);
            if (from < to)
                std::copy(bytes.constData() + (from - at), bytes.constData() + (to - at),
                          buffer + (from - m_position));
        }
        m_position += n;
        return n;
    }
    void seek(int64_t position) override { m_position = std::max<int64_t>(0, position); }
    int64_t position() const override { return m_position; }
    int64_t size() const override { return m_size; }

private:
    int64_t m_size;
    std::vector<std::pair<int64_t, QByteArray>> m_pieces;
    int64_t m_position = 0;
};

// A sparse file of a pebibyte whose ZIP64 end record claims a directory that fills it: the
// entry whose sizes follow its data is found through that directory without setting aside
// memory for the claimed size.
TEST(ZipDirectoryReader, ClaimedDirectorySizeSetsAsideNoMemory) {
    const int64_t size = int64_t(1) << 50;
    const int64_t directoryAt = 1000;
    const int64_t zip64At = size - 22 - 20 - 56;
    QByteArray zip64;
    test::put32(zip64, 0x06064B50);
    test::put64(zip64, 44); // size of the rest of the record
    test::put32(zip64, 0);  // versions
    test::put64(zip64, 0);  // disks
    test::put64(zip64, 1);  // entries on this disk
    test::put64(zip64, 1);  // entries
    test::put64(zip64, uint64_t(zip64At - directoryAt));
    test::put64(zip64, uint64_t(directoryAt));
    QByteArray locator;
    test::put32(locator, 0x07064B50);
    test::put32(locator, 0);
    test::put64(locator, uint64_t(zip64At));
    test::put32(locator, 1);
    SparseFile file(
        size,
        {{0, entry({.name = "a.txt", .data = "x", .flags = 8, .compressed = 0, .uncompressed = 0})},
         {directoryAt, test::centralHeader("a.txt", 0)},
         {zip64At, zip64 + locator + test::endRecord(0xFFFF, 0xFFFFFFFF, 0xFFFFFFFF)}});
    std::vector<ZipEntry> entries;
    ZipDirectoryReader(file).read(entries);
    EXPECT_EQ(fullNames(entries), QStringList({"a.txt"}));
}

} // namespace
} // namespace tq
