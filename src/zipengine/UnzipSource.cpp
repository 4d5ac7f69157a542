/*
 * Opens a zip archive through a libzip source of its own that reads the file in blocks of 1 MiB.
 * openArchiveForReading checks the file and hands a ReadAhead to libzip, which from then on drives
 * it through callback with open, seek, read and close commands. Reads are served from the one
 * block held, which is refilled when the offset lies outside it. The state lives until
 * ZIP_SOURCE_FREE, which also closes the descriptor.
 */
#include "zipengine/UnzipSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace tq::platform {

namespace {

// Big enough that reading the file costs few system calls, small enough to stay out of the
// way of the memory figure; entries are mostly read in order, so blocks are rarely read twice.
constexpr size_t BlockSize = 1 << 20;

// The block covers the file from blockStart for block.size() bytes and may lie anywhere relative
// to offset; empty, it covers nothing and forces a read.
struct ReadAhead {
    int fd = -1;
    zip_uint64_t size = 0;
    time_t mtime = 0;
    zip_uint64_t offset = 0; // where the next read starts
    std::vector<char> block; // bytes of the file from blockStart
    zip_uint64_t blockStart = 0;
    zip_error_t error{};

    // fd stays -1 if the open failed, and then nothing is closed.
    ~ReadAhead() {
        if (fd >= 0)
            ::close(fd);
        zip_error_fini(&error);
    }

    // Copies up to `length` bytes at `offset` into `out`; -1 with the error set on failure.
    zip_int64_t read(char* out, zip_uint64_t length) {
        zip_uint64_t copied = 0;
        // A request may span blocks: at offset 1,048,570 with the first block held, 10 bytes come
        // as 6 from it and 4 from the next. At the end of the file the loop doesn't run and 0 is
        // returned.
        while (copied < length && offset < size) {
            if (offset < blockStart || offset >= blockStart + block.size()) {
                block.resize(BlockSize);
                ssize_t got;
                do
                    got = ::pread(fd, block.data(), block.size(), static_cast<off_t>(offset));
                while (got < 0 && errno == EINTR);
                // Getting 0 bytes below size means the file has become shorter since it was
                // opened, reported as EIO. The block is cleared because it was already resized,
                // and its contents would otherwise pass for file data.
                if (got <= 0) {
                    block.clear();
                    zip_error_set(&error, ZIP_ER_READ, got < 0 ? errno : EIO);
                    return -1;
                }
                // A short read must shrink the block, or the range test would accept bytes that
                // were never read.
                block.resize(static_cast<size_t>(got));
                blockStart = offset;
            }
            const zip_uint64_t within = offset - blockStart;
            const zip_uint64_t take = std::min(length - copied, block.size() - within);
            std::memcpy(out + copied, block.data() + within, take);
            copied += take;
            offset += take;
        }
        return static_cast<zip_int64_t>(copied);
    }
};

// Failures return -1 and leave their details in source->error, which libzip fetches with
// ZIP_SOURCE_ERROR.
zip_int64_t callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* source = static_cast<ReadAhead*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        source->offset = 0;
        return 0;
    case ZIP_SOURCE_READ:
        return source->read(static_cast<char*>(data), length);
    case ZIP_SOURCE_CLOSE:
        source->block = {}; // the memory goes back while the archive stays open
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->size = source->size;
        st->mtime = source->mtime;
        // libzip looks only at fields marked valid.
        st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source->error, data, length);
    case ZIP_SOURCE_FREE:
        // Runs the destructor, so state must not be used after this command.
        delete source;
        return 0;
    case ZIP_SOURCE_SEEK: {
        // The helper rejects targets outside the file and sets the error. The block is kept, so a
        // seek within it costs no new read.
        const zip_int64_t to = zip_source_seek_compute_offset(source->offset, source->size, data,
                                                              length, &source->error);
        if (to < 0)
            return -1;
        source->offset = static_cast<zip_uint64_t>(to);
        return 0;
    }
    case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(source->offset);
    case ZIP_SOURCE_SUPPORTS:
        // Must match the cases handled above; -1 ends the argument list. No write commands are
        // named, so the source is read-only.
        return zip_source_make_command_bitmap(
            ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR,
            ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, -1);
    default:
        zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

int openError(int err) {
    switch (err) {
    case ENOENT:
        return ZIP_ER_NOENT;
    case ENOMEM:
        return ZIP_ER_MEMORY;
    default:
        return ZIP_ER_OPEN;
    }
}

} // namespace

// On failure returns nullptr with a libzip code in error; on success error is left untouched.
zip_t* openArchiveForReading(const std::string& nativePath, int& error) {
    auto source = std::make_unique<ReadAhead>();
    zip_error_init(&source->error);
    source->fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (source->fd < 0 || ::fstat(source->fd, &st) != 0) {
        error = openError(errno);
        return nullptr;
    }
    // A folder can be opened with O_RDONLY too, so the type has to be checked separately.
    if (!S_ISREG(st.st_mode)) {
        error = ZIP_ER_OPEN;
        return nullptr;
    }
    source->size = static_cast<zip_uint64_t>(st.st_size);
    source->mtime = st.st_mtime;
    ::posix_fadvise(source->fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    zip_error_t zerror;
    zip_error_init(&zerror);
    zip_source_t* zsource = zip_source_function_create(callback, source.get(), &zerror);
    // The source was not created, so the unique_ptr still owns the state and frees it.
    if (!zsource) {
        error = zip_error_code_zip(&zerror);
        zip_error_fini(&zerror);
        return nullptr;
    }
    source.release(); // owned by the zip source from here (ZIP_SOURCE_FREE)
    zip_t* archive = zip_open_from_source(zsource, ZIP_RDONLY, &zerror);
    if (!archive) {
        error = zip_error_code_zip(&zerror);
        // A failed open leaves the zip source with the caller; freeing it sends ZIP_SOURCE_FREE,
        // which deletes the state. After success the archive owns it.
        zip_source_free(zsource);
    }
    zip_error_fini(&zerror);
    return archive;
}

} // namespace tq::platform
