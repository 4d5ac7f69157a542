/*
 * Fills a folder with numbered files and leaves a marker named after the count, so a later call
 * with the same count returns at once. Also reads the process's peak memory.
 */
#include "support/BenchFolders.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace tq::bench {

bool makeFileFolder(const std::string& path, int count) {
    ::mkdir(path.c_str(), 0755);
    const std::string marker = path + "/.complete-" + std::to_string(count);
    struct stat st;
    if (::stat(marker.c_str(), &st) == 0)
        return true;
    static const char* exts[] = {".txt", ".jpg", ".cpp", ".h", ".pdf", "", ".tar.gz", ".zip",
                                 ".png", ".md", ".c", ".json"};
    std::string body(4096, 'x');
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/file%06d%s", i, exts[i % 12]);
        const int fd = ::open((path + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        // Sizes run from 0 to 4096 bytes and start over: file 4096 takes the whole body, file 4097
        // is empty.
        if (::write(fd, body.data(), static_cast<size_t>(i % 4097)) < 0) {
            ::close(fd);
            return false;
        }
        ::close(fd);
        struct timespec t[2];
        t[0].tv_sec = t[1].tv_sec = 1600000000 + static_cast<time_t>(i) * 977;
        t[0].tv_nsec = t[1].tv_nsec = 0;
        ::utimensat(AT_FDCWD, (path + name).c_str(), t, 0);
    }
    // Written out before anything is timed: the disk's writing of a fresh folder would fall on
    // whichever side runs first.
    ::sync();
    // Made last, so a run that stopped halfway leaves no marker and the next call writes every
    // file again.
    const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT, 0644);
    if (fd >= 0)
        ::close(fd);
    return true;
}

double peakRssMiB() {
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in KiB: 51200 gives 50.0.
    return usage.ru_maxrss / 1024.0;
}

} // namespace tq::bench
