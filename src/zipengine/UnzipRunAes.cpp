/*
 * Reads AES entries whose CRC field is 0, doing the decryption and unpacking outside libzip. The
 * raw bytes come as a header, the encrypted data and an authentication code; the header settles
 * the password, the data is decrypted chunk by chunk, inflated if needed and passed to deliver,
 * and the code is compared last. The sink has therefore already received data when a mismatch is
 * found. Faults of the data are left in fault, where read can take them for a wrong password,
 * while other errors are said at once.
 */
#include "zipengine/UnzipRun.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace tq::platform {

namespace {

// Reads exactly `size` bytes. The raw data of a stored entry is read through libzip's CRC
// check, which fires only on the read that finds the end; that read is never made.
bool readExactly(zip_file_t* file, unsigned char* out, uint64_t size) {
    // zip_fread may return less than was asked, hence the loop. An end before size bytes counts as
    // failure, and a size of 0 succeeds without reading.
    while (size > 0) {
        const zip_int64_t got = zip_fread(file, out, size);
        if (got <= 0)
            return false;
        out += got;
        size -= static_cast<uint64_t>(got);
    }
    return true;
}

// Owns the zlib state for one entry. Negative window bits select raw deflate, as zip stores it,
// with no zlib header or checksum; ready keeps inflateEnd from running on a state that was never
// set up.
struct Inflater {
    z_stream z{};
    bool ready = false;
    bool ended = false;
    Inflater() { ready = inflateInit2(&z, -MAX_WBITS) == Z_OK; }
    ~Inflater() {
        if (ready)
            inflateEnd(&z);
    }
};

} // namespace

UnzipRun::Outcome UnzipRun::readAe2(const UnzipEntry& entry, const Sink& sink, std::string& fault) {
    // entry.aes must be set, which readOnce checks before calling. The real compression method is
    // taken from that field.
    const uint16_t method = entry.aes->method;
    if (method != ZIP_CM_STORE && method != ZIP_CM_DEFLATE) {
        say("skipping: " + entry.name + "  unsupported compression method under AES\n");
        return Outcome::Unsupported;
    }
    AesDecoder aes(*entry.aes);
    const uint64_t stored = entry.st.comp_size;
    // Keeps the subtraction for left from wrapping around. With a header of 18 bytes and a code of
    // 10, 100 stored bytes would leave 72 of data.
    if (stored < aes.headerSize() + AesDecoder::CodeSize) {
        say("error: " + entry.name + ": AES data shorter than its header\n");
        return Outcome::Failed;
    }
    // ZIP_FL_ENCRYPTED asks for the bytes as stored, so libzip needs no password and neither
    // decrypts nor inflates.
    zip_file_t* file = zip_fopen_index(m_archive, entry.index, ZIP_FL_ENCRYPTED);
    if (!file) {
        say("error: " + entry.name + ": " + zip_strerror(m_archive) + "\n");
        return Outcome::Failed;
    }
    // Closes the file on each of the many returns below.
    struct Close {
        zip_file_t* file;
        ~Close() { zip_fclose(file); }
    } close{file};
    unsigned char header[34];
    if (!readExactly(file, header, aes.headerSize())) {
        say("error: " + entry.name + ": " + zip_file_strerror(file) + "\n");
        return Outcome::Failed;
    }
    // The header is read once and kept, so a second password can be tried without reopening the
    // entry.
    Outcome outcome = withPassword(entry, [&](const std::string& password) {
        return aes.start(password, header) ? Try::Fits : Try::Wrong;
    });
    if (outcome != Outcome::Done)
        return outcome;

    if (!m_buffer)
        m_buffer.reset(new char[ChunkSize]);
    // Stored data is decrypted in place and delivered from m_buffer; only deflate needs a second
    // buffer for its output.
    std::unique_ptr<char[]> plain(method == ZIP_CM_DEFLATE ? new char[ChunkSize] : nullptr);
    Inflater inflater;
    uint64_t left = stored - aes.headerSize() - AesDecoder::CodeSize;
    uint64_t count = 0;
    auto out = [&](const char* data, size_t size) {
        // Counted before delivery, so a piece that goes past the declared size is not handed on:
        // with 1,000 declared, 600 then 500 fails on the second.
        count += size;
        if (count > entry.st.size) {
            fault = "data larger than its declared size";
            return Outcome::Failed;
        }
        return deliver(entry, data, size, sink);
    };
    while (left > 0) {
        auto* chunk = reinterpret_cast<unsigned char*>(m_buffer.get());
        const size_t size = static_cast<size_t>(std::min<uint64_t>(left, ChunkSize));
        if (!readExactly(file, chunk, size)) {
            say("error: " + entry.name + ": " + zip_file_strerror(file) + "\n");
            return Outcome::Failed;
        }
        left -= size;
        aes.decrypt(chunk, size);
        if (method == ZIP_CM_STORE) {
            if ((outcome = out(m_buffer.get(), size)) != Outcome::Done)
                return outcome;
            continue;
        }
        z_stream& z = inflater.z;
        z.next_in = chunk;
        z.avail_in = static_cast<uInt>(size);
        // Until the input is used up and zlib holds nothing more back (a full output buffer
        // may leave some behind).
        do {
            z.next_out = reinterpret_cast<unsigned char*>(plain.get());
            z.avail_out = static_cast<uInt>(ChunkSize);
            const int status = inflater.ready ? inflate(&z, Z_NO_FLUSH) : Z_MEM_ERROR;
            // Z_BUF_ERROR only means that no progress was possible, as when the last round exactly
            // filled the output and nothing was left, so it is not a fault.
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
                fault = "bad compressed data";
                return Outcome::Failed;
            }
            inflater.ended = status == Z_STREAM_END;
            const size_t made = ChunkSize - z.avail_out;
            if (made > 0 && (outcome = out(plain.get(), made)) != Outcome::Done)
                return outcome;
        } while (!inflater.ended && (z.avail_in > 0 || z.avail_out == 0));
    }
    unsigned char code[AesDecoder::CodeSize];
    // left excluded the code, so the file now stands right at it.
    if (!readExactly(file, code, sizeof code) || !aes.authentic(code)) {
        fault = "authentication code does not match (data damaged or altered)";
        return Outcome::Failed;
    }
    // Data can be authentic and still too short, either because the deflate stream never reached
    // its end or because the count falls below the declared size.
    if ((method == ZIP_CM_DEFLATE && !inflater.ended) || count != entry.st.size) {
        fault = "data shorter than its declared size";
        return Outcome::Failed;
    }
    return Outcome::Done;
}

} // namespace tq::platform
