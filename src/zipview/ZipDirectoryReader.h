#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tq::platform {
class ReadableFile;
}

namespace tq {

class ZipByteWindow;

// What one local header of an archive gives, besides the entry's name.
struct ZipEntryFacts {
    uint16_t flags = 0;   // general-purpose flag bits
    uint16_t method = 0;  // compression method
    uint16_t dosTime = 0; // last-modified time and date, MS-DOS format
    uint16_t dosDate = 0;
    // As the local header (or its ZIP64 block) gives them; both 0 for an entry whose sizes
    // follow its data and whose header does not give its compressed size.
    uint64_t compressedSize = 0;
    uint64_t uncompressedSize = 0;
    int64_t offset = 0; // where the local header starts
};

// One local header of an archive, as read, with its name decoded (decodeEntryName).
struct ZipEntry : ZipEntryFacts {
    QString name; // the stored name after its last "/" (empty for a folder entry)
    QString path; // the stored name up to and including its last "/", or empty
};

// Reads an archive's entries straight from its local headers, from the front of the file: a
// header gives an entry and the walk goes on right after that entry's data; a zero word, a
// central directory or end record signature, or the end of the file ends it; any other word is
// passed over, four bytes at a time. Packed data is seeked over, never read, except for an entry
// whose sizes follow its data in an archive whose central directory does not list that entry:
// there the data is searched for its data descriptor, and without one whose sizes match, the
// walk goes on from the data's start in four-byte steps. All searches together look at no more
// than four times the file's size: an archive of streamed entries that all lack their
// descriptors would otherwise have each one searched to the end of the file, a time that grows
// with the square of its size; past that share a descriptor is taken as missing. An archive whose
// searches each stop at their own descriptor never comes near it. A header cut short by the end of
// the file (its 30 fixed bytes, name or extra field) gives no entry. The file is read through a
// buffer.
class ZipDirectoryReader {
public:
    explicit ZipDirectoryReader(platform::ReadableFile& file);
    ~ZipDirectoryReader();

    // Gives `take` the archive's entries in file order: each header's facts and the entry's
    // stored name, whose bytes are valid during the call. A failed read of the file throws its
    // platform::Failure, after the entries found until then were given.
    using Take = std::function<void(const ZipEntryFacts& facts, std::span<const uint8_t> name)>;
    void read(const Take& take);

    // As above, appending the entries to `entries` with their names decoded; consecutive
    // entries of one folder share one path text.
    void read(std::vector<ZipEntry>& entries);

private:
    int64_t afterDataOf(int64_t header, int64_t dataStart);
    int64_t afterDataDescriptor(int64_t dataStart);

    std::unique_ptr<ZipByteWindow> m_window;
    int64_t m_searchBudget; // bytes the descriptor searches may still look at
    std::optional<std::vector<int64_t>> m_localOffsets; // from the central directory, on demand
};

} // namespace tq
