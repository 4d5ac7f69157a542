/*
 * Gathers what a properties sheet shows about a file and switches its write permission. Attributes
 * and size come from the Files object, the times, owner, group and mode from statx, and both start
 * from the same program path. Setting read-only edits the mode bits, using the process's creation
 * mask to decide who regains write access.
 */
#include "platform/linux/PosixFileProperties.h"

#include "platform/Drives.h"
#include "platform/Failure.h"
#include "platform/Files.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <vector>

namespace tq::platform {

namespace {

// An id with no account, or a failed lookup, shows as its number.
QString userName(uid_t uid) {
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(uid);
}

QString groupName(gid_t gid) {
    std::vector<char> buffer(4096);
    group entry{};
    group* found = nullptr;
    if (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->gr_name);
    return QString::number(gid);
}

// "rwxr-x---" as ls writes it, with the set-id and sticky bits in the execute places.
QString permissionText(mode_t mode) {
    QString text = QStringLiteral("---------");
    const char* letters = "rwxrwxrwx";
    // 0400 is the owner's read bit, and each shift moves one place right: 0750 gives "rwxr-x---".
    for (int i = 0; i < 9; ++i)
        if (mode & (0400 >> i))
            text[i] = QLatin1Char(letters[i]);
    // Runs after the nine letters are set, as the case depends on the execute bit: 04755 gives
    // "rwsr-xr-x", 04644 gives "rwSr--r--".
    const auto special = [&text, mode](int at, mode_t bit, char set, char unset) {
        if (mode & bit)
            text[at] = QLatin1Char(text[at] == u'x' ? set : unset);
    };
    special(2, S_ISUID, 's', 'S');
    special(5, S_ISGID, 's', 'S');
    special(8, S_ISVTX, 't', 'T');
    return text;
}

// The process's file-creation mask, read without changing it (umask() would, for a moment,
// for every thread).
mode_t creationMask() {
    // The value is octal after a tab, which stoul skips: "Umask:\t0022" gives 022. Without such a
    // line the usual 022 is assumed.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    return 022;
}

} // namespace

FileFacts PosixFileProperties::facts(const QString& path) {
    const FileEntry entry = m_files.stat(path);
    const std::string native = m_drives.map()->toNative(path);
    struct statx st {};
    // The first call follows links; the second describes a dangling link itself.
    if (::statx(AT_FDCWD, native.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &st) != 0 &&
        ::statx(AT_FDCWD, native.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME,
                &st) != 0)
        throw failureFromErrno(errno);

    FileFacts f;
    f.attributes = entry.attributes;
    f.size = entry.size;
    f.modifiedSecs = st.stx_mtime.tv_sec;
    f.accessedSecs = st.stx_atime.tv_sec;
    // Not every file system keeps a creation time, so the mask is asked first.
    if (st.stx_mask & STATX_BTIME)
        f.createdSecs = st.stx_btime.tv_sec;
    // The mode test also catches files without a write bit when the user is root, whom the
    // attribute treats as able to write.
    f.readOnly = (entry.attributes & attr::ReadOnly) || (st.stx_mode & 0222) == 0;
    f.owner = userName(st.stx_uid);
    f.group = groupName(st.stx_gid);
    f.permissions = permissionText(st.stx_mode);
    return f;
}

void PosixFileProperties::setReadOnly(const QString& path, bool readOnly) {
    const std::string native = m_drives.map()->toNative(path);
    struct stat st {};
    if (::stat(native.c_str(), &st) != 0)
        throw failureFromErrno(errno);
    const mode_t mode = st.st_mode & 07777;
    // With mask 022, 0644 becomes 0444 and back to 0644; with 002, 0444 becomes 0664. The owner
    // gets write access whatever the mask says.
    const mode_t changed =
        readOnly ? mode & ~mode_t(0222) : mode | S_IWUSR | (0222 & ~creationMask());
    if (changed != mode && ::chmod(native.c_str(), changed) != 0)
        throw failureFromErrno(errno);
}

} // namespace tq::platform
