/*
 * Runs one unzip command from start to finish: it checks the arguments, turns the program path
 * into a native one, opens the archive, selects the entries and fills in the totals, then lists,
 * tests, prints or extracts. The work on the entries is done by UnzipRun, and UnzipTarget stands
 * for the folder that extraction writes to. Messages go through the caller's print callback, and
 * the outcome is a result code. Once the archive is open, the branches meet at the end, where it
 * is discarded.
 */
#include "zipengine/LibUnzip32.h"

#include "platform/ArchiveNames.h"
#include "platform/NativeNames.h"
#include "zipengine/UnzipRun.h"
#include "zipengine/UnzipSource.h"
#include "zipengine/UnzipTarget.h"

#include <QStringList>

#include <zip.h>

#include <sys/statvfs.h>
#include <unistd.h>

#include <climits>

namespace tq::platform {

namespace {

// Asks through the open folder rather than a path, so the answer is for the volume that the files
// will really land on. It is nullopt when the system cannot tell.
std::optional<uint64_t> volumeFreeSpace(int folderFd) {
    struct statvfs info {};
    if (::fstatvfs(folderFd, &info) != 0)
        return std::nullopt;
    // f_bavail counts blocks open to ordinary users, in units of f_frsize. Widening comes before
    // the multiplication so that the product is made in 64 bits.
    return static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
}

// Without a print callback the message is dropped.
void say(USERFUNCTIONS& functions, const std::string& text) {
    if (functions.print)
        functions.print(text.c_str(), static_cast<unsigned long>(text.size()));
}

// A program path (or, without a drive, one relative to the current directory) as native bytes.
std::string nativeOf(const DriveMap& map, const char* text) {
    const QString path = archivenames::decodePath(text);
    // A drive letter sends the path through the drive map, which may throw; both callers catch
    // that.
    if (path.size() >= 2 && path[1] == u':')
        return map.toNative(path);
    // With the current directory at /home/u, "zips\a.zip" becomes /home/u/zips/a.zip. Empty parts
    // are skipped, so a leading backslash does not make the path absolute, and an empty text gives
    // the current directory itself. If that directory cannot be read, the path starts at the root.
    char cwd[PATH_MAX];
    std::string native = ::getcwd(cwd, sizeof cwd) ? cwd : "/";
    for (const QString& part : path.split(u'\\', Qt::SkipEmptyParts))
        native += (native.ends_with('/') ? "" : "/") + encodeName(part);
    return native;
}

} // namespace

int LibUnzip32::Wiz_SingleEntryUnzip(int ifnc, const char* const* ifnv, int xfnc,
                                     const char* const* xfnv, const DCL* options,
                                     USERFUNCTIONS* functions) {
    // Takes the place of a null functions, so that the totals below can be written without a test
    // each time.
    USERFUNCTIONS none;
    USERFUNCTIONS& callbacks = functions ? *functions : none;
    if (!options || !options->lpszZipFN || !*options->lpszZipFN || ifnc < 0 || xfnc < 0) {
        say(callbacks, "error: invalid command arguments\n");
        return unzipresult::Param;
    }
    // The holder stays in scope for the whole call because map is obtained from it and is used by
    // the run until the end.
    const auto mapHolder = m_drives.map();
    const DriveMap& map = archivenames::mapOf(mapHolder);
    std::string archivePath;
    try {
        archivePath = nativeOf(map, options->lpszZipFN);
    } catch (...) {
        say(callbacks, std::string("error: cannot find ") + options->lpszZipFN + "\n");
        return unzipresult::NoZip;
    }
    int error = 0;
    zip_t* archive = openArchiveForReading(archivePath, error);
    if (!archive) {
        // The message text belongs to zerror, so it is copied into the string before
        // zip_error_fini releases it.
        zip_error_t zerror;
        zip_error_init_with_code(&zerror, error);
        say(callbacks, std::string("error: cannot open ") + options->lpszZipFN + ": " +
                           zip_error_strerror(&zerror) + "\n");
        zip_error_fini(&zerror);
        return unzipresult::NoZip;
    }

    UnzipRun run(archive, *options, callbacks, map);
    run.select(ifnc, ifnv, xfnc, xfnv);
    // The counts and sizes cover the selected entries, not the whole archive, and are set before
    // any work starts, so callbacks made during the run can already read them.
    callbacks.NumMembers = static_cast<int32_t>(run.entries().size());
    callbacks.TotalSize = 0;
    callbacks.TotalSizeComp = 0;
    for (const UnzipEntry& entry : run.entries()) {
        callbacks.TotalSize += entry.st.size;
        callbacks.TotalSizeComp += entry.st.comp_size;
    }
    // The percentage saved: 1000 bytes packed into 250 give 100 - 25 = 75. The test for zero
    // avoids a division by zero when nothing is selected or the entries are all empty.
    callbacks.CompFactor =
        callbacks.TotalSize
            ? static_cast<int32_t>(100 - callbacks.TotalSizeComp * 100 / callbacks.TotalSize)
            : 0;
    int length = 0;
    // Raw asks for the comment's bytes as stored, with no conversion. They are passed on by
    // length, since libzip does not promise a terminating null.
    const char* comment = zip_get_archive_comment(archive, &length, ZIP_FL_ENC_RAW);
    callbacks.cchComment = static_cast<uint16_t>(comment ? length : 0);
    if (options->nzflag && comment && length > 0)
        say(callbacks, std::string(comment, static_cast<size_t>(length)) + "\n");

    int result = unzipresult::Ok;
    // Only a call that names entries can fail this way; with no names given, an empty selection
    // goes on to the chosen action. Of the flags below, the first one set wins: list, then test,
    // then print, with extraction when none is set.
    if (ifnc > 0 && run.entries().empty()) {
        say(callbacks, std::string("caution: no entry of ") + options->lpszZipFN +
                           " matched the names given\n");
        result = unzipresult::Find;
    } else if (options->nvflag) {
        result = run.list();
    } else if (options->ntflag) {
        result = run.test();
    } else if (options->ncflag) {
        result = run.print();
    } else {
        std::string folder;
        try {
            // No folder given means the current directory. A path that cannot be translated leaves
            // folder empty, which is reported below just like a folder that cannot be opened.
            folder = options->lpszExtractDir && *options->lpszExtractDir
                         ? nativeOf(map, options->lpszExtractDir)
                         : nativeOf(map, "");
        } catch (...) {
            folder.clear();
        }
        UnzipTarget target(folder);
        if (folder.empty() || !target.ok()) {
            say(callbacks, std::string("error: cannot open the folder ") +
                               (options->lpszExtractDir ? options->lpszExtractDir : "") + "\n");
            result = unzipresult::Param;
        } else {
            // A freeSpace function, when set, answers in place of the real volume. Either way the
            // question is put about the folder the target has opened, so it must come after the
            // check that the target is ok.
            const auto space =
                freeSpace ? freeSpace(target.rootFd()) : volumeFreeSpace(target.rootFd());
            result = run.extract(target, space);
        }
    }
    zip_discard(archive); // opened read-only: nothing to write back
    return result;
}

} // namespace tq::platform
