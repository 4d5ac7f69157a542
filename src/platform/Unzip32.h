#pragma once

#include <cstdint>
#include <functional>

namespace tq::platform {

// The unzip library's records and entry point, as the program's extraction class calls them.
// Texts are NUL-terminated byte strings: program paths encoded with encodeName.

// Extraction options, in the library's order. Flags are 1 or 0.
struct DCL {
    int32_t ExtractOnlyNewer = 0;  // 1: a file already there is replaced only by a newer entry
    int32_t SpaceToUnderscore = 0; // 1: spaces in stored names become '_'
    int32_t PromptToOverwrite = 0; // 1: the replace callback decides for files already there
    int32_t fQuiet = 0;            // 0: a line per entry; 1 and 2: warnings and errors only
    int32_t ncflag = 0;     // 1: entries' contents go to the print callback, nothing is written
    int32_t ntflag = 0;     // 1: test only: every entry is read and its CRC checked
    int32_t nvflag = 0;     // non-zero: list the entries only
    int32_t nfflag = 0;     // 1: freshen: only files already there, and only from newer entries
    int32_t nzflag = 0;     // 1: the archive comment is printed
    int32_t ndflag = 0;     // 1: stored folders are kept; 0: every file goes into the target itself
    int32_t noflag = 0;     // 1: files already there are replaced without asking
    int32_t naflag = 0;     // 1: text entries' CR LF line ends become LF
    int32_t nZIflag = 0;    // 1: the listing (nvflag) gives method, packed size, ratio and CRC
    int32_t C_flag = 0;     // 1: include/exclude names match with regard to case
    int32_t fPrivilege = 0; // 0: set-user-ID, set-group-ID and sticky bits are dropped; 1: kept
    const char* lpszZipFN = nullptr;
    const char* lpszExtractDir = nullptr; // empty or null: the process's current directory
};

// Without a replace answer (neither noflag nor PromptToOverwrite), a file already there is kept.
// The replace callback's answers:
namespace replace {
constexpr int No = 100;   // keep this file
constexpr int Yes = 102;  // replace it
constexpr int All = 103;  // replace it and every later one without asking
constexpr int None = 104; // keep it and every later one without asking
} // namespace replace

// One report per entry for the application-message callback.
struct EntryReport {
    uint64_t size = 0;
    uint64_t compressedSize = 0;
    int ratio = 0; // percent saved
    int month = 0, day = 0, year = 0, hour = 0, minute = 0;
    const char* name = nullptr;
    const char* method = nullptr; // "Stored", "Deflate", ...
    uint32_t crc = 0;
    bool encrypted = false;
};

// The program's callbacks. Called on the thread that called Wiz_SingleEntryUnzip.
struct USERFUNCTIONS {
    // Text the library prints; `size` bytes, possibly without a NUL. Returns 0.
    std::function<int(const char* text, unsigned long size)> print;
    std::function<void()> sound; // optional; called when an entry is done
    // A file to be written exists: `name` (its program path, NUL-terminated, at most 256
    // bytes). Returns one of replace::*.
    std::function<int(char* name)> replace;
    // An encrypted entry needs a password: fill `buffer` (`size` bytes, NUL-terminated) and
    // return 0, or return 1 for none (the entry is skipped). The last password given is tried
    // first on every later entry; the library asks again only when the one it has does not fit.
    std::function<int(char* buffer, int size, const char* prompt, const char* name)> password;
    std::function<void(const EntryReport&)> sendApplicationMessage; // optional
    // Optional. Before each entry and as its bytes are written: the entry's name, the bytes done
    // so far of the extraction's `total`. Non-zero stops the extraction (result Abort): the
    // entries already finished stay, the one in work leaves nothing behind.
    std::function<int(const char* name, int64_t done, int64_t total)> service;
    // Optional. A file or link of the archive is in its place: its name below the target folder
    // as written (native bytes, '/' between folders).
    std::function<void(const char* name)> written;
    // Set by the library: bytes packed and unpacked, ratio and entries of the archive.
    uint64_t TotalSizeComp = 0;
    uint64_t TotalSize = 0;
    int32_t CompFactor = 0;
    int32_t NumMembers = 0;
    uint16_t cchComment = 0;
};

// Results of Wiz_SingleEntryUnzip.
namespace unzipresult {
constexpr int Ok = 0;
constexpr int Warning = 1;      // some entries were skipped or refused; the rest is done
constexpr int Error = 2;        // some entries failed (bad data, CRC, larger than declared)
constexpr int BadError = 3;     // the archive is damaged
constexpr int NoZip = 9;        // the archive is missing or not a zip archive
constexpr int Param = 10;       // bad arguments
constexpr int Find = 11;        // no entry matched the include names
constexpr int Disk = 50;        // the target is full, or would be
constexpr int Abort = 80;       // stopped by the service callback
constexpr int Unsupported = 81; // an entry's compression or encryption is not supported
constexpr int BadPassword = 82; // entries skipped for want of the right password
} // namespace unzipresult

class Unzip32 {
public:
    virtual ~Unzip32() = default;
    // Extracts (or tests, or lists) the archive's entries that match an include name (all when
    // ifnc is 0) and no exclude name. Names may hold the wildcards * and ?.
    virtual int Wiz_SingleEntryUnzip(int ifnc, const char* const* ifnv, int xfnc,
                                     const char* const* xfnv, const DCL* options,
                                     USERFUNCTIONS* functions) = 0;
};

} // namespace tq::platform
