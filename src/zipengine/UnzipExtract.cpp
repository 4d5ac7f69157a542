/*
 * Writes the entries of an opened archive below a target folder. extract checks the space and
 * passes the entries one by one to extractOne, which works out the path, opens the folder, asks
 * mayReplace and leaves the writing to writeFile or writeLink. Those two hand `read` a sink for
 * the data and a function that starts over. A stop, a full disk and a replace answer meant for all
 * files are kept in members and affect later entries, and folder times wait until the loop has
 * ended.
 */
#include "zipengine/UnzipRun.h"

#include "platform/NativeNames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

// The writing half of an extraction: where each entry goes, whether it may replace what is
// there, and the checked write itself.
namespace tq::platform {

using archivenames::CleanName;

namespace {

// write may take only part of the data or be interrupted by a signal, so it is repeated until
// nothing is left. On failure a part may already be in the file, and the caller has to discard it.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "/") + part;
    return text;
}

} // namespace

int UnzipRun::extract(UnzipTarget& target, std::optional<uint64_t> freeBytes) {
    uint64_t needed = 0;
    for (const UnzipEntry& entry : m_entries)
        if (entry.kind == UnzipEntry::File)
            needed += entry.st.size;
    // Only files count, by their declared sizes: 600 and 500 bytes against 1,000 free are refused
    // before the first write. An exact fit passes, and with the free space unknown there is no
    // check.
    if (freeBytes && needed > *freeBytes) {
        say("error: " + std::string(m_options.lpszZipFN ? m_options.lpszZipFN : "") + " needs " +
            std::to_string(needed) + " bytes but the target has only " +
            std::to_string(*freeBytes) + " bytes free; nothing extracted\n");
        return unzipresult::Disk;
    }
    if (m_options.lpszZipFN)
        tell(std::string("Archive:  ") + m_options.lpszZipFN + "\n");
    for (const UnzipEntry& entry : m_entries) {
        if (serviceSaysStop(entry.name))
            break;
        note(extractOne(target, entry));
        // Ends the loop only; the folders made so far still get their times and modes below.
        if (m_stopped || m_disk)
            break;
        if (m_functions.sound)
            m_functions.sound();
    }
    // Folder times last: writing files into a folder moves its time.
    for (auto it = m_folderTimes.rbegin(); it != m_folderTimes.rend(); ++it) {
        const int fd = target.folder(it->parts, false);
        if (fd < 0)
            continue;
        // The owner keeps full access whatever the archive says: 0555 becomes 0755.
        const struct timespec times[2] = {{it->mtime, 0}, {it->mtime, 0}};
        ::futimens(fd, times);
        ::fchmod(fd, it->mode | 0700);
    }
    return result();
}

UnzipRun::Outcome UnzipRun::extractOne(UnzipTarget& target, const UnzipEntry& entry) {
    CleanName clean = archivenames::cleanEntryName(entry.name);
    if (clean.stripped)
        say("warning: " + entry.name + ": absolute, drive or \"..\" parts of the name removed\n");
    // Nothing is left to create. That counts as skipped only if parts were removed, which the
    // warning above has already told.
    if (clean.parts.empty())
        return clean.stripped ? Outcome::Skipped : Outcome::Done;
    if (m_options.SpaceToUnderscore)
        for (std::string& part : clean.parts)
            std::replace(part.begin(), part.end(), ' ', '_');
    // Without ndflag the stored folders are dropped: a/b/c.txt is written as c.txt and folder
    // entries make nothing. Files of the same name from different folders then meet in mayReplace.
    if (!m_options.ndflag) {
        if (entry.kind == UnzipEntry::Folder)
            return Outcome::Done;
        clean.parts = {clean.parts.back()};
    }
    // A file or link needs the folders above it, a folder entry its whole path.
    std::vector<std::string> folders(clean.parts.begin(), clean.parts.end() - 1);
    if (entry.kind == UnzipEntry::Folder)
        folders = clean.parts;
    const int dirFd = target.folder(folders, true);
    if (dirFd < 0) {
        say("error: " + entry.name + ": not written: " + target.nativePath(folders) +
            " cannot be made or is a symbolic link or a file (" + std::strerror(errno) + ")\n");
        return errno == ENOSPC ? Outcome::Disk : Outcome::Failed;
    }
    if (entry.kind == UnzipEntry::Folder) {
        tell("   creating: " + joined(clean.parts) + "/\n");
        // Only noted here; extract applies mode and time at the end.
        m_folderTimes.push_back({folders, entry.mode, entry.mtime});
        return Outcome::Done;
    }
    Outcome outcome = Outcome::Done;
    // On false, mayReplace has set the outcome to report for an entry that is not written.
    if (!mayReplace(target, dirFd, clean, entry, outcome))
        return outcome;
    if (entry.kind == UnzipEntry::Link) {
        outcome = writeLink(target, dirFd, clean, entry);
    } else {
        tell((entry.st.comp_method == ZIP_CM_STORE ? " extracting: " : "  inflating: ") +
             joined(clean.parts) + "\n");
        outcome = writeFile(target, dirFd, clean.parts.back(), entry);
    }
    // Reports files and links really put in place, by their path below the target; entries held
    // back by mayReplace have returned before this.
    if (outcome == Outcome::Done && m_functions.written)
        m_functions.written(joined(clean.parts).c_str());
    return outcome;
}

// The order of the tests decides: a folder in the way fails even with noflag, and the age test
// comes before noflag, so overwriting without asking still spares files that are not older. Only
// then do earlier answers and the prompt count.
bool UnzipRun::mayReplace(UnzipTarget& target, int dirFd, const CleanName& clean,
                          const UnzipEntry& entry, Outcome& outcome) {
    struct stat st {};
    // A link already there is judged as itself, not by what it points to.
    const bool exists = ::fstatat(dirFd, clean.parts.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    const bool freshen = m_options.nfflag != 0;
    if (!exists) {
        outcome = Outcome::Done;
        return !freshen; // freshening writes only files that are already there
    }
    if (S_ISDIR(st.st_mode)) {
        say("error: " + entry.name + ": a folder of that name is in the way\n");
        outcome = Outcome::Failed;
        return false;
    }
    // Equal times count as not newer, so the file stays, without a message.
    if ((freshen || m_options.ExtractOnlyNewer) && entry.mtime <= st.st_mtime) {
        outcome = Outcome::Done;
        return false;
    }
    if (m_options.noflag || m_replaceMode == replace::All)
        return true;
    if (!m_options.PromptToOverwrite || m_replaceMode == replace::None || !m_functions.replace) {
        tell("   skipping: " + joined(clean.parts) + "  (already there)\n");
        outcome = Outcome::Done;
        return false;
    }
    const std::string native = target.nativePath(clean.parts);
    std::string name = encodeName(m_map.toVirtual(native).value_or(QString::fromStdString(native)));
    // The callback gets a writable buffer of 257 bytes whatever the name's length: at most 256
    // bytes of name, and at least one zero after it.
    name.resize(std::min<size_t>(name.size(), 256));
    std::vector<char> buffer(name.begin(), name.end());
    buffer.resize(257, '\0');
    const int answer = m_functions.replace(buffer.data());
    // These two answers hold for the rest of the run; Yes covers this entry alone, and any other
    // answer leaves the file as it is.
    if (answer == replace::All || answer == replace::None)
        m_replaceMode = answer;
    outcome = Outcome::Done;
    return answer == replace::Yes || answer == replace::All;
}

// Streams the entry into a temporary file and commits it under its real name only if reading
// succeeded; every other outcome discards it, so a file already there stays untouched until the
// commit.
UnzipRun::Outcome UnzipRun::writeFile(UnzipTarget& target, int dirFd, const std::string& fileName,
                                      const UnzipEntry& entry) {
    UnzipTarget::TempFile temp = target.createTemp(dirFd);
    if (temp.fd < 0) {
        say("error: " + entry.name + ": cannot create a file in " + target.nativePath({}) + ": " +
            std::strerror(errno) + "\n");
        return errno == ENOSPC ? Outcome::Disk : Outcome::Failed;
    }
    // Text conversion (naflag): CR LF becomes LF, unless the entry's first bytes hold a NUL.
    bool convert = m_options.naflag != 0;
    bool decided = false;
    bool pendingCr = false;
    std::string converted;
    auto sink = [&](const char* data, size_t size) {
        if (!convert)
            return writeAll(temp.fd, data, size);
        if (!decided) {
            // Decided once, on at most 8,192 bytes of the first piece, and kept for the whole
            // entry.
            decided = true;
            convert = std::memchr(data, '\0', std::min<size_t>(size, 8192)) == nullptr;
            if (!convert)
                return writeAll(temp.fd, data, size);
        }
        converted.clear();
        // A CR is held back until the next byte is known, even if that comes with the next piece.
        // "a CR LF b CR c" becomes "a LF b CR c": the CR before LF is dropped, the other one
        // written late.
        for (size_t i = 0; i < size; ++i) {
            if (pendingCr && data[i] != '\n')
                converted += '\r';
            pendingCr = data[i] == '\r';
            if (!pendingCr)
                converted += data[i];
        }
        return writeAll(temp.fd, converted.data(), converted.size());
    };
    // A wrong password found out partway: the entry starts over in the same, emptied file.
    auto restart = [&] {
        // Bytes from the wrong password may have settled the text question or left a CR waiting,
        // so that state is reset too. ftruncate does not move the write position, hence the lseek.
        convert = m_options.naflag != 0;
        decided = pendingCr = false;
        return ::ftruncate(temp.fd, 0) == 0 && ::lseek(temp.fd, 0, SEEK_SET) == 0;
    };
    const Outcome outcome = read(entry, sink, restart);
    // A CR as the very last byte has no LF after it and is still waiting, so it is written here.
    if (outcome == Outcome::Done && pendingCr && !writeAll(temp.fd, "\r", 1)) {
        UnzipTarget::discard(temp);
        return Outcome::Failed;
    }
    if (outcome != Outcome::Done) {
        UnzipTarget::discard(temp);
        return outcome;
    }
    if (!target.commit(temp, fileName, entry.mode, entry.mtime)) {
        say("error: " + entry.name + ": " + std::strerror(errno) + "\n");
        return errno == ENOSPC ? Outcome::Disk : Outcome::Failed;
    }
    return Outcome::Done;
}

// The entry's data is the text of the link target. It is gathered in memory, which is why its
// declared size is limited before reading, and checked whole before a link is made.
UnzipRun::Outcome UnzipRun::writeLink(UnzipTarget& target, int dirFd, const CleanName& clean,
                                      const UnzipEntry& entry) {
    if (entry.st.size > 4096) {
        say("error: " + entry.name + ": link target too long\n");
        return Outcome::Failed;
    }
    std::string linkTarget;
    const Outcome outcome = read(
        entry,
        [&](const char* data, size_t size) {
            linkTarget.append(data, size);
            return true;
        },
        [&] {
            linkTarget.clear();
            return true;
        });
    if (outcome != Outcome::Done)
        return outcome;
    // symlinkat stops at the first NUL and would make a link other than the one checked. The
    // number passed is that of the folders above the link: 2 for a/b/link.
    if (linkTarget.find('\0') != std::string::npos ||
        !archivenames::linkStaysInside(linkTarget, clean.parts.size() - 1)) {
        say("warning: " + entry.name + ": link to " + linkTarget +
            " would point outside the target folder; not made\n");
        return Outcome::Skipped;
    }
    tell("    linking: " + joined(clean.parts) + " -> " + linkTarget + "\n");
    // Made under a temporary name and renamed, as files are.
    UnzipTarget::TempFile temp = target.createTemp(dirFd);
    if (temp.fd < 0)
        return Outcome::Failed;
    ::close(temp.fd);
    // The temporary file served to find a free name; symlinkat refuses a name that exists, so the
    // file is closed and removed first.
    temp.fd = -1;
    ::unlinkat(dirFd, temp.name.c_str(), 0);
    // The rename replaces a file or link of that name in one step, without following it.
    if (::symlinkat(linkTarget.c_str(), dirFd, temp.name.c_str()) != 0 ||
        ::renameat(dirFd, temp.name.c_str(), dirFd, clean.parts.back().c_str()) != 0) {
        say("error: " + entry.name + ": " + std::strerror(errno) + "\n");
        ::unlinkat(dirFd, temp.name.c_str(), 0);
        return Outcome::Failed;
    }
    // Sets the time of the link itself and not of the file it points to.
    const struct timespec times[2] = {{entry.mtime, 0}, {entry.mtime, 0}};
    ::utimensat(dirFd, clean.parts.back().c_str(), times, AT_SYMLINK_NOFOLLOW);
    return Outcome::Done;
}

} // namespace tq::platform
