#pragma once

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

#include <cstddef>
#include <memory>

// Platform-only: the folder readers share it (the listing, the tree's subfolder checks).
namespace tq::platform {

// The raw entries of an open folder, many per system call. Owns `fd` and closes it.
class DirectoryStream {
public:
    DirectoryStream(int fd, size_t bufferSize)
        : m_fd(fd), m_buffer(new char[bufferSize]), m_size(bufferSize) {}
    // Over a buffer of `bufferSize` bytes made before, given back by takeBuffer().
    DirectoryStream(int fd, std::unique_ptr<char[]> buffer, size_t bufferSize)
        : m_fd(fd), m_buffer(std::move(buffer)), m_size(bufferSize) {}
    ~DirectoryStream() { ::close(m_fd); }
    DirectoryStream(const DirectoryStream&) = delete;
    DirectoryStream& operator=(const DirectoryStream&) = delete;

    int fd() const { return m_fd; }
    // The buffer, for another stream; this one reads no further.
    std::unique_ptr<char[]> takeBuffer() {
        m_filled = m_at = m_size = 0;
        return std::move(m_buffer);
    }
    // The errno of the read that ended the entries, 0 at their end.
    int error() const { return m_error; }

    // The next entry other than "." and ".."; false at the end (or when the folder cannot be
    // read further, as readdir ends: error() tells).
    bool next(const char*& name, size_t& length, unsigned char& type) {
        for (;;) {
            if (m_at >= m_filled) {
                const ssize_t n = ::getdents64(m_fd, m_buffer.get(), m_size);
                if (n <= 0) {
                    if (n < 0 && errno == EINTR)
                        continue;
                    m_error = n < 0 ? errno : 0;
                    return false;
                }
                m_filled = static_cast<size_t>(n);
                m_at = 0;
            }
            const auto* d = reinterpret_cast<const struct dirent64*>(m_buffer.get() + m_at);
            m_at += d->d_reclen;
            name = d->d_name;
            if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
                continue;
            length = std::strlen(name);
            type = d->d_type;
            return true;
        }
    }

private:
    int m_fd;
    std::unique_ptr<char[]> m_buffer; // dirent64 records (new aligns them well enough)
    size_t m_size;
    size_t m_filled = 0;
    size_t m_at = 0;
    int m_error = 0;
};

} // namespace tq::platform
