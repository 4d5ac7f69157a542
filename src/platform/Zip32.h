#pragma once

#include <cstdint>
#include <functional>

namespace tq::platform {

// The zip library's records and entry points, as the program's archive classes call them.
// Every text crossing here is a NUL-terminated byte string: a program path (a Windows path,
// "C:\Data\a.txt") encoded with encodeName, so names that are not UTF-8 pass losslessly.

// Archive options (ZpSetOptions). 27 32-bit fields, the level byte and two texts, in this
// order. Fields named `reservedN` have no meaning in this library and are kept 0.
struct ZPOPT {
    int32_t fVerbose = 0; // 1: a line per entry written ("  adding: NAME (deflated 62%)")
    int32_t fEncrypt = 0; // 1: entries are encrypted (AES-256) with the password callback's answer
    int32_t fSystem = 0;  // 1: hidden and system files met while recursing are archived too
    int32_t fQuiet = 0;   // 1: no warnings through the print callback (errors still print)
    int32_t fJunkDir = 0; // 1: entries are stored by their names alone, without folders
    int32_t fNoDirEntries = 0; // 1: no entries for folders themselves
    int32_t reserved6 = 0;
    int32_t reserved7 = 0;
    int32_t reserved8 = 0;
    int32_t reserved9 = 0;
    int32_t reserved10 = 0;
    int32_t reserved11 = 0;
    int32_t reserved12 = 0;
    int32_t fRecurse = 0; // 1: named folders are archived with everything below them
    int32_t reserved14 = 0;
    int32_t reserved15 = 0;
    int32_t reserved16 = 0;
    int32_t reserved17 = 0;
    int32_t fUpdate = 0; // 1: into an existing archive, only files newer than their entries
    int32_t reserved19 = 0;
    int32_t reserved20 = 0;
    int32_t reserved21 = 0;
    int32_t reserved22 = 0;
    int32_t reserved23 = 0;
    int32_t reserved24 = 0;
    int32_t reserved25 = 0;
    int32_t reserved26 = 0;
    // Compression level: 0 is the default (6); 1-9, or the digits '0'-'9' ('0' stores).
    uint8_t fLevel = 0;
    // Only files modified on or after this day are archived: "MMDDYYYY" or "YYYY-MM-DD";
    // null: every file.
    const char* Date = nullptr;
    // The folder stored names are relative to ("C:\DATA\"; a name outside it is stored by its
    // own name alone); "\" or null: the root of each name's own drive, so names are stored as
    // their full paths without the drive.
    const char* szRootDir = nullptr;
};

// The archive command (ZpArchive). FNV[0] is the caller's own slot, never archived (as a
// program's name in an argument vector); FNV[1..argc-1] are the files and folders to archive,
// full program paths or paths relative to szRootDir. A relative lpszZipFN is taken relative to
// the process's current directory; ".zip" is appended to a name without an extension.
struct ZCL {
    int32_t argc = 0;
    const char* lpszZipFN = nullptr;
    const char* const* FNV = nullptr;
};

// The program's callbacks (ZpInit). Called on the thread that called ZpArchive.
struct ZIPUSERFUNCTIONS {
    // Text the library prints (warnings, errors, verbose lines); `size` bytes, possibly without
    // a NUL. Returns 0.
    std::function<int(const char* text, unsigned long size)> print;
    // Asked for the password when fEncrypt is 1: fill `buffer` (`size` bytes, NUL-terminated)
    // and return 0, or return 1 for none (the archive is then not written).
    std::function<int(char* buffer, int size, const char* prompt, const char* name)> password;
    // The archive comment: the buffer (4097 bytes) as it should be stored; the returned buffer's
    // text (empty: no comment) becomes the comment.
    std::function<char*(char* comment)> comment;
    // Optional. Before each file is added, and as bytes are written: the entry in work and the
    // bytes done so far of `total`. A non-zero return stops the call: no archive is left (an
    // existing one is unchanged) and ZpArchive returns ZE_ABORT.
    std::function<int(const char* name, int64_t done, int64_t total)> service;
    // Optional. The archive named already exists and fUpdate is 0: `name` is its full program
    // path (".zip" added as above). Non-zero: the archive is written anew with only this call's
    // files (into a new file that replaces the old one when it is complete, so a failure or a stop
    // leaves the old one as it was). 0: the archive is left as it is and ZpArchive returns ZE_ABORT
    // without printing. Without this callback the files are added to the existing archive.
    std::function<int(const char* name)> replace;
};

// Results of ZpArchive.
namespace zipresult {
constexpr int Ok = 0;
constexpr int Format = 3; // the existing archive is damaged
constexpr int Memory = 4;
constexpr int Abort = 9;    // stopped by the service callback, or the replace callback said no
constexpr int Nothing = 12; // nothing to do: no name matched a file
constexpr int Write = 14;   // error writing the archive
constexpr int Create = 15;  // the archive cannot be created
constexpr int Parms = 16;   // bad arguments (no archive name, an unsupported level)
constexpr int Open = 18;    // a named file cannot be read
} // namespace zipresult

// zip32: ZpInit, then ZpSetOptions, then ZpArchive, on one thread. The records are copied,
// so they may be released after each call. Each calling thread has its own settings.
class Zip32 {
public:
    virtual ~Zip32() = default;
    virtual int ZpInit(const ZIPUSERFUNCTIONS* functions) = 0;
    virtual int ZpSetOptions(const ZPOPT* options) = 0;
    // The options last set on this thread.
    virtual ZPOPT ZpGetOptions() = 0;
    virtual int ZpArchive(ZCL command) = 0;
};

} // namespace tq::platform
