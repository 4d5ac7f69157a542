#pragma once

#include "platform/ArchiveNames.h"
#include "platform/DriveMap.h"
#include "platform/Unzip32.h"
#include "zipengine/UnzipAes.h"
#include "zipengine/UnzipTarget.h"

#include <zip.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tq::platform {

// One entry of the archive as the extraction sees it.
struct UnzipEntry {
    zip_uint64_t index = 0;
    zip_stat_t st{};
    std::string name; // as stored (raw bytes; code page 437 names turned into UTF-8)
    enum Kind { File, Folder, Link } kind = File;
    mode_t mode = 0; // permission bits to restore
    time_t mtime = 0;
    bool encrypted = false;
    std::optional<AesField> aes; // WinZip AES entries
};

// One call of Wiz_SingleEntryUnzip over an opened archive: picks the entries, then lists,
// tests, prints or extracts them, collecting the worst outcome as the result.
class UnzipRun {
public:
    UnzipRun(zip_t* archive, const DCL& options, USERFUNCTIONS& functions, const DriveMap& map);

    void select(int ifnc, const char* const* ifnv, int xfnc, const char* const* xfnv);
    const std::vector<UnzipEntry>& entries() const { return m_entries; }

    int list();
    int test();
    int print();
    int extract(UnzipTarget& target, std::optional<uint64_t> freeBytes);

    void say(const std::string& text);  // always printed
    void tell(const std::string& text); // printed when fQuiet is 0

private:
    enum class Outcome { Done, Skipped, Failed, BadPassword, Unsupported, Disk, Stopped };
    enum class Try { Fits, Wrong, Failed };
    static constexpr size_t ChunkSize = 1 << 20;

    using Sink = std::function<bool(const char*, size_t)>;

    UnzipEntry describe(zip_uint64_t index);
    zip_file_t* open(const UnzipEntry& entry, Outcome& outcome);
    // Reads the entry's data into `sink` (nullptr: only checks it). Fails on CRC errors and on
    // data longer or shorter than declared. An encrypted entry whose data is bad under a
    // password that no entry of this run has proved yet is taken to have been opened by a wrong
    // password that passed the header's check: `restart` (when given) undoes what `sink` was
    // handed, the password is asked for again and the entry read anew. Bad data under a
    // password given a second time for the entry is reported as bad data; Cancel on the
    // question skips the entry as an incorrect password does.
    Outcome read(const UnzipEntry& entry, const Sink& sink,
                 const std::function<bool()>& restart = nullptr);
    // One reading of the entry; a fault of the data itself is left in `fault`, not said.
    Outcome readOnce(const UnzipEntry& entry, const Sink& sink, std::string& fault);
    // Asks the password callback for a password; false when it gives none.
    bool askPassword(const UnzipEntry& entry);
    // Runs `attempt` with the extraction's password, asking for one when there is none yet and
    // once more when it does not fit; BadPassword when none fits or none is given.
    Outcome withPassword(const UnzipEntry& entry,
                         const std::function<Try(const std::string&)>& attempt);
    // AE-2 entries, decrypted here: Debian 12's libzip (1.7.3) checks their CRC field, which
    // AE-2 leaves 0, and so fails every one of them; their authentication code is checked
    // instead, as the format has it.
    Outcome readAe2(const UnzipEntry& entry, const Sink& sink, std::string& fault);
    // Hands decoded data to `sink`, counting it and giving the service callback its turn.
    Outcome deliver(const UnzipEntry& entry, const char* data, size_t size, const Sink& sink);
    Outcome extractOne(UnzipTarget& target, const UnzipEntry& entry);
    Outcome writeFile(UnzipTarget& target, int dirFd, const std::string& fileName,
                      const UnzipEntry& entry);
    Outcome writeLink(UnzipTarget& target, int dirFd, const archivenames::CleanName& clean,
                      const UnzipEntry& entry);
    bool mayReplace(UnzipTarget& target, int dirFd, const archivenames::CleanName& clean,
                    const UnzipEntry& entry, Outcome& outcome);
    bool serviceSaysStop(const std::string& name);
    void note(Outcome outcome);
    int result() const;

    zip_t* m_archive;
    const DCL& m_options;
    USERFUNCTIONS& m_functions;
    const DriveMap& m_map;
    std::vector<UnzipEntry> m_entries;
    std::string m_password;
    bool m_havePassword = false;
    bool m_passwordProven = false; // m_password has brought an entry out whole
    int m_replaceMode = 0;         // replace::All or replace::None once answered so
    int64_t m_done = 0;
    int64_t m_total = 0;
    int64_t m_lastService = 0;
    int m_warnings = 0, m_errors = 0, m_badPasswords = 0, m_unsupported = 0;
    bool m_disk = false, m_stopped = false;
    mode_t m_umask = 022;
    struct FolderTime {
        std::vector<std::string> parts;
        mode_t mode;
        time_t mtime;
    };
    std::vector<FolderTime> m_folderTimes;
    std::unique_ptr<char[]> m_buffer; // entry data on its way out
};

} // namespace tq::platform
