#pragma once

#include "platform/Drives.h"
#include "platform/Unzip32.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace tq::platform {

// unzip32 over libzip: stored, deflated, bzip2, xz and zstd entries as this libzip decodes
// them, ZIP64, traditional PKWARE and AES encryption. Safety rules, whatever the archive says:
// - No entry is written outside the target folder: drive letters, leading separators and ".."
//   parts are removed from stored names ('\' counts as a separator), with a warning printed.
// - Nothing is written through a symbolic link: folders are opened from the target down with
//   O_NOFOLLOW; a path through a link is refused. Link entries are made only when the link
//   stays inside the target (ArchiveNames' linkStaysInside).
// - Each file is written to a temporary name in its folder and renamed into place only when
//   its data checked out (CRC, and no more and no fewer bytes than declared); an entry whose data
//   inflates beyond its declared size fails without leaving anything.
// - An extraction whose declared sizes do not fit the target's free space is refused up front.
// - Modes are restored without set-user-ID, set-group-ID and sticky bits unless fPrivilege is 1.
class LibUnzip32 : public Unzip32 {
public:
    explicit LibUnzip32(Drives& drives) : m_drives(drives) {}

    int Wiz_SingleEntryUnzip(int ifnc, const char* const* ifnv, int xfnc, const char* const* xfnv,
                             const DCL* options, USERFUNCTIONS* functions) override;

    // The bytes free for writing in the opened folder; replaceable for tests.
    std::function<std::optional<uint64_t>(int folderFd)> freeSpace;

private:
    Drives& m_drives;
};

} // namespace tq::platform
