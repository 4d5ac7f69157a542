/*
 * Gathers the chosen entries of an opened zip archive and then lists, checks or prints them
 * through the caller's callbacks. select must run first: it fills m_entries and adds up m_total,
 * and list, test and print walk what it left there. test and print hand entries to read, pass the
 * outcome to note, and let result turn the collected counters and flags into one return code.
 * m_done, m_lastService and m_stopped are shared with the reading code, so a stop asked for in the
 * middle of an entry also ends the loops here.
 */
#include "zipengine/UnzipRun.h"

#include "platform/NativeNames.h"

#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace tq::platform {

using archivenames::CleanName;

namespace {

// Hosts whose names describe may take for code page 437; names from other hosts keep their bytes.
bool isHostWithCodePage(zip_uint8_t opsys) {
    return opsys == ZIP_OPSYS_DOS || opsys == ZIP_OPSYS_WINDOWS_NTFS || opsys == ZIP_OPSYS_OS_2 ||
           opsys == ZIP_OPSYS_VFAT;
}

// The modification time of the extended-timestamp extra field (0x5455), local header first.
std::optional<time_t> extendedTime(zip_t* archive, zip_uint64_t index) {
    // The first location with a usable time wins, so the central directory is consulted only when
    // the local field is absent, too short or has no modification time.
    for (zip_flags_t where : {ZIP_FL_LOCAL, ZIP_FL_CENTRAL}) {
        zip_uint16_t length = 0;
        const zip_uint8_t* field =
            zip_file_extra_field_get_by_id(archive, index, 0x5455, 0, &length, where);
        // Five bytes are one of flags and four of time; bit 0 of the flags says that the
        // modification time is present.
        if (field && length >= 5 && (field[0] & 1)) {
            // The bytes are little-endian: 80 51 01 00 gives 0x00015180, which is 86400, or 2
            // January 1970 UTC. Going through int32_t keeps times before 1970 negative.
            const uint32_t value = field[1] | (field[2] << 8) | (field[3] << 16) |
                                   (static_cast<uint32_t>(field[4]) << 24);
            return static_cast<time_t>(static_cast<int32_t>(value));
        }
    }
    return std::nullopt;
}

} // namespace

// The archive is borrowed and not closed here. The options, functions and drive map are kept as
// references, so they must outlive the run.
UnzipRun::UnzipRun(zip_t* archive, const DCL& options, USERFUNCTIONS& functions,
                   const DriveMap& map)
    : m_archive(archive), m_options(options), m_functions(functions), m_map(map),
      m_umask(currentUmask()) {}

// Without a print callback the text is dropped, so callers need not check for one.
void UnzipRun::say(const std::string& text) {
    if (m_functions.print)
        m_functions.print(text.c_str(), static_cast<unsigned long>(text.size()));
}

void UnzipRun::tell(const std::string& text) {
    if (m_options.fQuiet == 0)
        say(text);
}

UnzipEntry UnzipRun::describe(zip_uint64_t index) {
    UnzipEntry entry;
    entry.index = index;
    // ZIP_FL_ENC_RAW makes libzip hand over the stored name bytes unconverted, which leaves the
    // choice of code page to the test below. A lone byte 0x81, for example, is not valid UTF-8 and
    // becomes "ü" for a DOS entry, while a plain ASCII name passes unchanged.
    zip_stat_index(m_archive, index, ZIP_FL_ENC_RAW, &entry.st);
    const char* raw = zip_get_name(m_archive, index, ZIP_FL_ENC_RAW);
    entry.name = raw ? raw : "";
    // These starting values stand if the attributes can't be read: the entry is then treated as a
    // DOS one with no attribute bits.
    zip_uint8_t opsys = ZIP_OPSYS_DOS;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(m_archive, index, 0, &opsys, &attributes);
    // Names without the UTF-8 flag from DOS and Windows tools are code page 437; from Unix
    // tools they are the maker's own bytes, kept as they are.
    if (isHostWithCodePage(opsys) && !archivenames::isValidUtf8(entry.name))
        entry.name = archivenames::cp437ToUtf8(entry.name);
    // Unix tools keep st_mode in the upper 16 bits: 0x81A40000 gives 0100644, a regular file with
    // mode 0644. Zero means that no Unix mode is known, and the DOS bits decide instead.
    const mode_t unixMode = opsys == ZIP_OPSYS_UNIX ? static_cast<mode_t>(attributes >> 16) : 0;
    const bool endsInSlash =
        !entry.name.empty() && (entry.name.back() == '/' || entry.name.back() == '\\');
    // The link test comes first, so a link whose name ends in a slash is still a link. The DOS
    // folder bit 0x10 counts only without a Unix mode.
    if (S_ISLNK(unixMode))
        entry.kind = UnzipEntry::Link;
    else if (endsInSlash || S_ISDIR(unixMode) || (!unixMode && (attributes & 0x10)))
        entry.kind = UnzipEntry::Folder;
    // Needs entry.kind to be settled. With a umask of 022 a file falls back to 0644 and a folder
    // to 0755; a Unix mode without permission bits gets the same fallback.
    const mode_t fallback = (entry.kind == UnzipEntry::Folder ? 0777 : 0666) & ~m_umask;
    entry.mode = (unixMode & 07777) ? (unixMode & 07777) : fallback;
    // The DOS read-only bit takes away the write permissions, so 0644 becomes 0444.
    if (!unixMode && (attributes & 0x01))
        entry.mode &= ~0222;
    // Drops setuid, setgid and sticky unless fPrivilege is set: 04755 becomes 0755.
    if (!m_options.fPrivilege)
        entry.mode &= 0777;
    // The extra field's time is in UTC seconds, so it is preferred to the entry's DOS time, which
    // has no time zone and steps of two seconds.
    entry.mtime = extendedTime(m_archive, index).value_or(entry.st.mtime);
    entry.encrypted = entry.st.encryption_method != ZIP_EM_NONE;
    entry.aes = aesField(entry.st);
    return entry;
}

// An empty include list picks every entry, and an exclude match overrides an include match.
// Results are appended to m_entries and m_total without clearing them, so a second call would add
// to the first.
void UnzipRun::select(int ifnc, const char* const* ifnv, int xfnc, const char* const* xfnv) {
    const int caseFlag = m_options.C_flag ? 0 : FNM_CASEFOLD;
    // fnmatch runs without FNM_PATHNAME, so "*" also crosses slashes: "*.txt" matches
    // "docs/a.txt". A null list or null pattern matches nothing.
    auto matches = [&](const std::string& name, int count, const char* const* patterns) {
        for (int i = 0; i < count && patterns; ++i)
            if (patterns[i] && ::fnmatch(patterns[i], name.c_str(), caseFlag) == 0)
                return true;
        return false;
    };
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        UnzipEntry entry = describe(static_cast<zip_uint64_t>(i));
        if (ifnc > 0 && !matches(entry.name, ifnc, ifnv))
            continue;
        if (matches(entry.name, xfnc, xfnv))
            continue;
        if (m_functions.sendApplicationMessage) {
            struct tm when {};
            localtime_r(&entry.mtime, &when);
            EntryReport report;
            report.size = entry.st.size;
            report.compressedSize = entry.st.comp_size;
            // 200 bytes packed into 50 give 100 - 25 = 75 percent saved; an empty entry gets 0
            // rather than a division by zero.
            report.ratio = entry.st.size
                               ? static_cast<int>(100 - entry.st.comp_size * 100 / entry.st.size)
                               : 0;
            report.month = when.tm_mon + 1;
            report.day = when.tm_mday;
            report.year = when.tm_year + 1900;
            report.hour = when.tm_hour;
            report.minute = when.tm_min;
            // Borrows the string inside entry, so the report has to go out before entry is moved
            // into m_entries.
            report.name = entry.name.c_str();
            report.method = entry.st.comp_method == ZIP_CM_STORE ? "Stored" : "Deflate";
            report.crc = entry.st.crc;
            report.encrypted = entry.encrypted;
            m_functions.sendApplicationMessage(report);
        }
        if (entry.kind == UnzipEntry::File)
            m_total += static_cast<int64_t>(entry.st.size);
        m_entries.push_back(std::move(entry));
    }
}

bool UnzipRun::serviceSaysStop(const std::string& name) {
    // Set even without a callback, since deliver measures the distance to its next progress report
    // from here.
    m_lastService = m_done;
    if (m_functions.service && m_functions.service(name.c_str(), m_done, m_total) != 0) {
        // m_stopped is still unset on the first refusal, which keeps the message from being said
        // twice.
        if (!m_stopped)
            say("stopped at " + name + " (not written); the entries finished before it are kept\n");
        m_stopped = true;
        return true;
    }
    return false;
}

void UnzipRun::note(Outcome outcome) {
    switch (outcome) {
    case Outcome::Done:
        break;
    case Outcome::Skipped:
        ++m_warnings;
        break;
    case Outcome::Failed:
        ++m_errors;
        break;
    case Outcome::BadPassword:
        ++m_badPasswords;
        break;
    case Outcome::Unsupported:
        ++m_unsupported;
        break;
    case Outcome::Disk:
        m_disk = true;
        break;
    case Outcome::Stopped:
        m_stopped = true;
        break;
    }
}

// The order is the ranking: a stop outweighs a full disk, then errors, unsupported entries, bad
// passwords and warnings. Three warnings and one bad password therefore give BadPassword.
int UnzipRun::result() const {
    if (m_stopped)
        return unzipresult::Abort;
    if (m_disk)
        return unzipresult::Disk;
    if (m_errors)
        return unzipresult::Error;
    if (m_unsupported)
        return unzipresult::Unsupported;
    if (m_badPasswords)
        return unzipresult::BadPassword;
    return m_warnings ? unzipresult::Warning : unzipresult::Ok;
}

int UnzipRun::list() {
    say(m_options.nZIflag ? " Length   Method    Size  Cmpr    Date    Time   CRC-32   Name\n"
                          : "  Length      Date    Time    Name\n");
    uint64_t size = 0, packed = 0;
    for (const UnzipEntry& entry : m_entries) {
        struct tm when {};
        localtime_r(&entry.mtime, &when);
        char line[160];
        if (m_options.nZIflag) {
            const int ratio = entry.st.size
                                  ? static_cast<int>(100 - entry.st.comp_size * 100 / entry.st.size)
                                  : 0;
            std::snprintf(
                line, sizeof line, "%8llu  %-7s %8llu %3d%%  %04d-%02d-%02d %02d:%02d %08x  ",
                static_cast<unsigned long long>(entry.st.size),
                entry.st.comp_method == ZIP_CM_STORE ? "Stored" : "Defl:N",
                static_cast<unsigned long long>(entry.st.comp_size), ratio, when.tm_year + 1900,
                when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, entry.st.crc);
        } else {
            std::snprintf(line, sizeof line, "%9llu  %04d-%02d-%02d %02d:%02d   ",
                          static_cast<unsigned long long>(entry.st.size), when.tm_year + 1900,
                          when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min);
        }
        // The name is joined outside the fixed buffer, so a long one is not cut.
        say(line + entry.name + "\n");
        size += entry.st.size;
        packed += entry.st.comp_size;
    }
    char total[80];
    std::snprintf(total, sizeof total, "%9llu                     %zu file(s)\n",
                  static_cast<unsigned long long>(size), m_entries.size());
    say(total);
    (void)packed;
    return unzipresult::Ok;
}

int UnzipRun::test() {
    for (const UnzipEntry& entry : m_entries) {
        if (entry.kind == UnzipEntry::Folder)
            continue;
        if (serviceSaysStop(entry.name))
            break;
        // With no sink the data is decoded and checked, then discarded. Links are read as well,
        // because only folders were passed over.
        const Outcome outcome = read(entry, nullptr);
        note(outcome);
        if (outcome == Outcome::Done)
            tell("    testing: " + entry.name + "   OK\n");
        if (m_stopped)
            break;
    }
    if (!m_stopped && m_options.fQuiet < 2) {
        const char* archive = m_options.lpszZipFN ? m_options.lpszZipFN : "";
        say(m_errors || m_badPasswords || m_unsupported
                ? std::string("At least one error was detected in ") + archive + ".\n"
                : std::string("No errors detected in compressed data of ") + archive + ".\n");
    }
    return result();
}

int UnzipRun::print() {
    // Contents go to the print callback; a window's message text is no place for gigabytes.
    constexpr size_t Limit = 1 << 20;
    size_t printed = 0;
    for (const UnzipEntry& entry : m_entries) {
        if (entry.kind != UnzipEntry::File || printed >= Limit)
            continue;
        // Held back until the entry is read: a wrong password found out partway restarts it.
        std::string held;
        // The total before this entry, so that a restart gives back only what this entry had used
        // of the limit.
        const size_t before = printed;
        note(read(
            entry,
            [&](const char* data, size_t size) {
                // With 1,000,000 bytes printed, a piece of 100,000 is cut to 48,576. Returning
                // true after the cut lets the rest of the entry still be read and checked.
                const size_t take = std::min(size, Limit - printed);
                held.append(data, take);
                printed += take;
                return true;
            },
            [&] {
                held.clear();
                printed = before;
                return true;
            }));
        if (!held.empty() && m_functions.print)
            m_functions.print(held.data(), static_cast<unsigned long>(held.size()));
        if (m_stopped)
            break;
    }
    if (printed >= Limit)
        say("\n[output cut at 1 MiB]\n");
    return result();
}

} // namespace tq::platform
