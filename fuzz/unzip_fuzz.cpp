// Unpacks an archive made of the fuzzer's bytes into a fresh folder with the extraction's rules
// in force (folders kept, files replaced, a password given), then checks that nothing appeared
// beside that folder: an entry written outside it is a crash.
#include "platform/Drives.h"
#include "platform/NativeNames.h"
#include "zipengine/LibUnzip32.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

namespace {

using namespace tq::platform;

// C: is the fuzzer's scratch folder; nothing else exists.
class ScratchDrives : public Drives {
public:
    explicit ScratchDrives(const std::string& root)
        : m_map(std::make_shared<const DriveMap>(std::vector<DriveMount>{{u'C', root}}, "")) {}
    // Drives hands the map out as a reference or as a shared snapshot; either serves.
    using MapResult = decltype(std::declval<const Drives&>().map());
    MapResult map() const override { return hand<MapResult>(m_map); }
    void refresh() override {}
    uint32_t logicalDrives() override { return 1u << 2; }
    int driveType(const QString&) override { return drivetype::Fixed; }
    std::optional<VolumeInformation> volumeInformation(const QString&) override { return {}; }
    std::optional<DiskSpace> diskFreeSpace(const QString&) override { return {}; }
    bool setVolumeLabel(const QString&, const std::optional<QString>&) override { return false; }

private:
    template <class Result> static Result hand(const std::shared_ptr<const DriveMap>& map) {
        if constexpr (std::is_reference_v<Result>)
            return *map;
        else
            return map;
    }
    std::shared_ptr<const DriveMap> m_map;
};

int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
    return ::remove(path);
}

int entriesIn(const std::string& folder) {
    int count = 0;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            count += std::strcmp(entry->d_name, ".") && std::strcmp(entry->d_name, "..");
        ::closedir(dir);
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string base = [] {
        char folder[] = "/tmp/tq-unzip-fuzz.XXXXXX";
        return std::string(::mkdtemp(folder));
    }();
    static ScratchDrives drives(base);
    const std::string archive = base + "/in.zip";
    const int fd = ::open(archive.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size))
        std::abort();
    ::close(fd);

    LibUnzip32 unzip(drives);
    unzip.freeSpace = [](int) { return std::optional<uint64_t>(64u << 20); };
    USERFUNCTIONS functions;
    functions.print = [](const char*, unsigned long) { return 0; };
    functions.replace = [](char*) { return replace::Yes; };
    functions.password = [](char* buffer, int bufferSize, const char*, const char*) {
        std::strncpy(buffer, "secret", static_cast<size_t>(bufferSize) - 1);
        return 0;
    };
    DCL options;
    options.ndflag = 1;
    options.noflag = 1;
    options.C_flag = 1;
    options.lpszZipFN = "C:\\in.zip";
    options.lpszExtractDir = "C:\\out";
    unzip.Wiz_SingleEntryUnzip(0, nullptr, 0, nullptr, &options, &functions);

    if (entriesIn(base) > 2) // in.zip and out, nothing else
        std::abort();
    ::nftw((base + "/out").c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    return 0;
}
