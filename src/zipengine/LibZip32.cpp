/*
 * Builds or extends a zip archive from the files a caller names, using libzip. ZpInit and
 * ZpSetOptions leave callbacks and options in per-thread settings, so they have to run on the same
 * thread as the ZpArchive call that reads them. ZpArchive checks the command, has a ZipCollector
 * turn the names into items, asks for a password if one is wanted, opens the archive and queues
 * entries for the items. libzip reads the files and writes the archive only inside zip_close, so
 * progress, stop requests and read errors turn up there.
 */
#include "zipengine/LibZip32.h"

#include "platform/ArchiveNames.h"
#include "platform/NativeNames.h"
#include "zipengine/ZipCollect.h"

#include <zip.h>

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

namespace tq::platform {

namespace {

// Each thread keeps what ZpInit and ZpSetOptions gave it, with its own copies of the texts.
struct ThreadSettings {
    ZIPUSERFUNCTIONS functions;
    // Once set, Date and szRootDir in here are null or point into the two strings below, so those
    // strings must not change on their own.
    ZPOPT options;
    std::string date;
    std::string rootDir;
};
thread_local ThreadSettings t_settings;

void print(const ZIPUSERFUNCTIONS& functions, const std::string& text) {
    if (functions.print)
        functions.print(text.c_str(), static_cast<unsigned long>(text.size()));
}

// Takes the level as a number or as a digit character: 0 gives the default 6, 9 and '9' both give
// 9. Storing without compression can be asked for only with the character '0', since the number 0
// means "not set". Anything else gives -1, which ZpArchive refuses.
int levelOf(uint8_t fLevel) {
    if (fLevel == 0)
        return 6;
    if (fLevel <= 9)
        return fLevel;
    if (fLevel >= '0' && fLevel <= '9')
        return fLevel - '0';
    return -1;
}

// Progress and stop requests during zip_close: libzip reports a fraction of the entries
// written; the entry in work and the bytes done are estimated from it.
struct CloseProgress {
    const ZIPUSERFUNCTIONS* functions = nullptr;
    std::vector<std::pair<std::string, int64_t>> entries; // display name, size
    int64_t total = 0;
    double fraction = 0;

    // Turns the last fraction into a call of the service callback. With two entries of 100 and 300
    // bytes and a fraction of 0.75, the position is 1.5: the second entry is in work and 100 + 150
    // of 400 bytes count as done. A nonzero answer makes libzip cancel the close; without a
    // callback it never cancels.
    int serviceNow() const {
        if (!functions->service || entries.empty())
            return 0;
        const double position = fraction * static_cast<double>(entries.size());
        // At fraction 1 the position equals the number of entries; the limit keeps the index on
        // the last one, which then counts in full.
        size_t index = std::min(entries.size() - 1, static_cast<size_t>(position));
        int64_t done = 0;
        for (size_t i = 0; i < index; ++i)
            done += entries[i].second;
        done += static_cast<int64_t>((position - static_cast<double>(index)) *
                                     static_cast<double>(entries[index].second));
        return functions->service(entries[index].first.c_str(), std::min(done, total), total);
    }
};

void setExtendedTime(zip_t* archive, zip_uint64_t index, time_t mtime) {
    // The extended timestamp extra field (0x5455): flags (bit 0: modification time), then the
    // time in seconds since 1970, little-endian; the same in the local and central headers.
    zip_uint8_t field[5] = {1};
    const auto value = static_cast<uint32_t>(mtime);
    // Lowest byte first: 0x01020304 is stored as 04 03 02 01.
    for (int i = 0; i < 4; ++i)
        field[1 + i] = static_cast<zip_uint8_t>(value >> (8 * i));
    zip_file_extra_field_set(archive, index, 0x5455, ZIP_EXTRA_FIELD_NEW, field, sizeof field,
                             ZIP_FL_LOCAL | ZIP_FL_CENTRAL);
}

// A regular file of mode 0644 (0x81A4) gives 0x81A40000, a folder of mode 0755 gives 0x41ED0010,
// and a file its owner cannot write gets the lowest bit as well.
zip_uint32_t externalAttributes(const struct stat& st) {
    // Unix mode in the high half; in the low byte the DOS folder and read-only bits.
    zip_uint32_t attributes = static_cast<zip_uint32_t>(st.st_mode & 0xFFFF) << 16;
    if (S_ISDIR(st.st_mode))
        attributes |= 0x10;
    if (!(st.st_mode & S_IWUSR))
        attributes |= 0x01;
    return attributes;
}

} // namespace

int LibZip32::ZpInit(const ZIPUSERFUNCTIONS* functions) {
    // Null clears the callbacks; ZpArchive tests each one before calling it.
    t_settings.functions = functions ? *functions : ZIPUSERFUNCTIONS{};
    return 1;
}

int LibZip32::ZpSetOptions(const ZPOPT* options) {
    if (!options)
        return 0;
    // The struct is copied whole first, then its two text pointers are turned to this thread's
    // copies, so the caller may free its own texts after the call. A null text stays null and is
    // not turned into an empty one.
    t_settings.options = *options;
    t_settings.date = options->Date ? options->Date : "";
    t_settings.rootDir = options->szRootDir ? options->szRootDir : "";
    t_settings.options.Date = options->Date ? t_settings.date.c_str() : nullptr;
    t_settings.options.szRootDir = options->szRootDir ? t_settings.rootDir.c_str() : nullptr;
    return 1;
}

// The texts in the returned struct still belong to this thread's settings and hold only until its
// next ZpSetOptions.
ZPOPT LibZip32::ZpGetOptions() {
    return t_settings.options;
}

int LibZip32::ZpArchive(ZCL command) {
    const ZIPUSERFUNCTIONS& functions = t_settings.functions;
    const ZPOPT& options = t_settings.options;
    const int level = levelOf(options.fLevel);
    // FNV[0] is not read as a file name, so FNV may be null while argc is 0 or 1.
    if (!command.lpszZipFN || !*command.lpszZipFN || level < 0 || command.argc < 0 ||
        (command.argc > 1 && !command.FNV)) {
        print(functions, "zip error: Invalid command arguments\n");
        return zipresult::Parms;
    }

    const auto mapHolder = m_drives.map();
    const DriveMap& map = archivenames::mapOf(mapHolder);
    // Quiet mode silences only what the collector reports; the errors printed by this function
    // itself still reach the caller.
    ZipCollector collector(map, options, [&](const std::string& text) {
        if (!options.fQuiet)
            print(functions, text);
    });
    std::string archivePath;
    QString archiveName;
    try {
        archiveName = collector.archiveName(archivenames::decodePath(command.lpszZipFN));
        archivePath = collector.archivePath(archiveName);
    } catch (...) {
        print(functions,
              std::string("zip error: Could not create the archive ") + command.lpszZipFN + "\n");
        return zipresult::Create;
    }
    for (int i = 1; i < command.argc; ++i)
        collector.add(archivenames::decodePath(command.FNV[i]));
    if (collector.items().empty()) {
        print(functions, std::string("zip error: Nothing to do! (") + command.lpszZipFN + ")\n");
        return zipresult::Nothing;
    }

    std::string password;
    if (options.fEncrypt) {
        // One password serves the whole run and is asked for before the archive is opened. A
        // refusal or an empty answer ends the call. The last byte is forced to zero, so a callback
        // that fills the buffer still yields a terminated text of at most 255 bytes.
        std::vector<char> buffer(256, '\0');
        if (!functions.password ||
            functions.password(buffer.data(), static_cast<int>(buffer.size()),
                               "Enter password: ", command.lpszZipFN) != 0 ||
            !buffer[0]) {
            print(functions, "zip error: No password given\n");
            return zipresult::Parms;
        }
        buffer.back() = '\0';
        password = buffer.data();
    }

    // An archive already there is added to only when the caller says so (updating, or no
    // question to ask); otherwise it is replaced whole or left alone as the caller answers.
    // libzip writes the new archive to a temporary file beside it and renames that into place
    // at zip_close, so the old one stays until the new one is complete.
    int openFlags = ZIP_CREATE;
    struct stat present {};
    if (!options.fUpdate && functions.replace && ::stat(archivePath.c_str(), &present) == 0 &&
        S_ISREG(present.st_mode)) {
        if (functions.replace(encodeName(archiveName).c_str()) == 0)
            return zipresult::Abort;
        openFlags |= ZIP_TRUNCATE;
    }

    int error = 0;
    zip_t* archive = zip_open(archivePath.c_str(), openFlags, &error);
    if (!archive) {
        zip_error_t zerror;
        zip_error_init_with_code(&zerror, error);
        print(functions, std::string("zip error: ") + command.lpszZipFN + ": " +
                             zip_error_strerror(&zerror) + "\n");
        zip_error_fini(&zerror);
        return error == ZIP_ER_NOZIP || error == ZIP_ER_INCONS ? zipresult::Format
                                                               : zipresult::Create;
    }

    CloseProgress progress;
    progress.functions = &functions;
    const zip_uint16_t encryption =
        zip_encryption_method_supported(ZIP_EM_AES_256, 1) ? ZIP_EM_AES_256 : ZIP_EM_TRAD_PKWARE;
    for (const ZipItem& item : collector.items()) {
        // Compares raw name bytes, so names that are not UTF-8 are found too. A negative result
        // means there is no such entry yet.
        const zip_int64_t existing = zip_name_locate(archive, item.stored.c_str(), ZIP_FL_ENC_RAW);
        if (existing >= 0 && options.fUpdate) {
            zip_stat_t st;
            // DOS times in zip entries have steps of two seconds, so a file of time 101 may be
            // recorded as 100. The one second of tolerance (101 <= 100 + 1) keeps such an
            // unchanged file from being packed again.
            if (zip_stat_index(archive, existing, 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME) &&
                item.st.st_mtime <= st.mtime + 1)
                continue;
        }
        zip_source_t* source = nullptr;
        if (item.kind == ZipItem::File) {
            // The file is opened and read during zip_close, so it must still be there then.
            source = zip_source_file(archive, item.native.c_str(), 0, -1);
        } else if (item.kind == ZipItem::Link) {
            // The source takes over this copy and releases it with free, hence malloc and not new.
            // The extra byte keeps the request above zero for an empty target.
            void* copy = std::malloc(item.linkTarget.size() + 1);
            std::memcpy(copy, item.linkTarget.data(), item.linkTarget.size());
            source = zip_source_buffer(archive, copy, item.linkTarget.size(), 1);
        }
        zip_int64_t index = -1;
        if (item.kind == ZipItem::Folder) {
            index = existing >= 0 ? existing : zip_dir_add(archive, item.stored.c_str(), 0);
        } else if (source) {
            if (existing >= 0)
                index = zip_file_replace(archive, existing, source, 0) == 0 ? existing : -1;
            else
                index = zip_file_add(archive, item.stored.c_str(), source, 0);
            // libzip owns the source only once adding or replacing has succeeded; until then it
            // must be freed here.
            if (index < 0)
                zip_source_free(source);
        }
        // One item that cannot be added costs a warning, and the others still go in.
        if (index < 0) {
            print(functions, "zip warning: could not add " + item.display + ": " +
                                 zip_strerror(archive) + "\n");
            continue;
        }
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                         externalAttributes(item.st));
        // This sets the entry's DOS time with its two-second steps; the extra field after it keeps
        // the exact second.
        zip_file_set_mtime(archive, index, item.st.st_mtime, 0);
        setExtendedTime(archive, index, item.st.st_mtime);
        if (item.kind == ZipItem::File) {
            // Level 0 has to select storing, because libzip reads a deflate level of 0 as its
            // default and not as "no compression".
            if (level == 0 || collector.storesAsIs(item.native))
                zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
            else
                zip_set_file_compression(archive, index, ZIP_CM_DEFLATE,
                                         static_cast<zip_uint32_t>(level));
        }
        if (!password.empty() && item.kind != ZipItem::Folder)
            zip_file_set_encryption(archive, index, encryption, password.c_str());
        if (options.fVerbose)
            print(functions, "  adding: " + item.display + "\n");
        // Only queued entries are listed, so items skipped as up to date do not distort the
        // progress estimate.
        progress.entries.emplace_back(item.display, static_cast<int64_t>(item.st.st_size));
        progress.total += item.st.st_size;
    }

    if (functions.comment) {
        // The callback may fill the buffer or return a text of its own; at most 4,096 bytes are
        // used. Null or an empty text leaves the archive's comment as it is.
        std::vector<char> comment(4097, '\0');
        if (const char* text = functions.comment(comment.data()); text && *text)
            zip_set_archive_comment(archive, text, static_cast<zip_uint16_t>(strnlen(text, 4096)));
    }

    // libzip removes the file of an archive left with no entries: a replacement whose files
    // all failed to be added keeps the old archive instead.
    if ((openFlags & ZIP_TRUNCATE) && zip_get_num_entries(archive, 0) == 0) {
        zip_discard(archive);
        print(functions, std::string("zip error: Nothing to do! (") + command.lpszZipFN + ")\n");
        return zipresult::Nothing;
    }

    // This callback only records the fraction, at steps of about a thousandth; the cancel callback
    // below passes it on. Both use `progress`, which must therefore live until zip_close or
    // zip_discard is done.
    zip_register_progress_callback_with_state(
        archive, 0.001,
        [](zip_t*, double fraction, void* state) {
            static_cast<CloseProgress*>(state)->fraction = fraction;
        },
        nullptr, &progress);
    zip_register_cancel_callback_with_state(
        archive,
        [](zip_t*, void* state) { return static_cast<CloseProgress*>(state)->serviceNow(); },
        nullptr, &progress);
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open and the error belongs to it, so the code and
        // the text are taken before zip_discard.
        const zip_error_t* zerror = zip_get_error(archive);
        const int code = zip_error_code_zip(zerror);
        if (code == ZIP_ER_CANCELLED) {
            print(functions, "zip: stopped; no archive written\n");
        } else {
            print(functions, std::string("zip error: ") + command.lpszZipFN + ": " +
                                 zip_error_strerror(const_cast<zip_error_t*>(zerror)) + "\n");
        }
        zip_discard(archive);
        if (code == ZIP_ER_CANCELLED)
            return zipresult::Abort;
        if (code == ZIP_ER_MEMORY)
            return zipresult::Memory;
        // The source files are read during the close, so these codes can mean an input file that
        // could not be opened or read.
        if (code == ZIP_ER_READ || code == ZIP_ER_OPEN)
            return zipresult::Open;
        return zipresult::Write;
    }
    return zipresult::Ok;
}

} // namespace tq::platform
