// Moving a 1 GiB file from a RAM disk to the disk, as the Move File dialog has it done (copied,
// flushed, then the source removed), and sending 1,000 files to the Recycle Bin one shell call
// at a time, as the Delete command does (an info file and a rename each); 16 MiB and 50 files in
// the quick mode.
//
// TQ_BENCH_WORK: a folder on the disk; TQ_BENCH_RAM: a folder on a RAM disk (tmpfs). The home
// trash is wherever XDG_DATA_HOME points (the compare script points it into the work folder).
#include "platform/ArchiveNames.h"
#include "platform/Platform.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/BenchMain.h"
#include "support/BenchSize.h"
#include "zipengine/ZipEngine.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string folderFrom(const char* variable, const QString& fallback) {
    const QByteArray folder = qgetenv(variable);
    return folder.isEmpty() ? fallback.toStdString() : folder.toStdString();
}

QString program(tq::platform::Platform& platform, const std::string& native) {
    return *tq::platform::archivenames::mapOf(platform.drives().map()).toVirtual(native);
}

bool writeBytes(const std::string& path, int64_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::vector<char> block(8 << 20);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = char(i * 131 + i / 4093);
    bool ok = true;
    for (int64_t done = 0; ok && done < size; done += int64_t(block.size()))
        ok = ::write(fd, block.data(), block.size()) == ssize_t(block.size());
    return ::close(fd) == 0 && ok;
}

// The file system settles before each timed move: the previous target's removal (its blocks
// freed and, on a disk mounted with discard, trimmed at the next journal commit) belongs to no
// move, and the compare script lets the peers' earlier files go the same way.
void settle(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
}

void BM_MoveToDisk(benchmark::State& state) {
    const std::string ram = folderFrom("TQ_BENCH_RAM", QStringLiteral("/dev/shm"));
    const std::string disk = folderFrom("TQ_BENCH_WORK", QDir::tempPath());
    const std::string from = ram + "/move-ours.bin";
    const std::string to = disk + "/move-ours.bin";
    auto platform = tq::platform::makeLinuxPlatform(tq::platform::libzipServices());
    bool moved = true;
    double best = 0;
    for (auto _ : state) {
        std::remove(to.c_str());
        if (!writeBytes(from, tq::bench::sized(int64_t(1) << 30, int64_t(16) << 20))) {
            state.SkipWithError("no room for the file on the RAM disk");
            break;
        }
        settle(disk);
        const QString source = program(*platform, from);
        const QString target = program(*platform, to);
        const auto start = std::chrono::steady_clock::now();
        moved = platform->files().moveFile(source, target) && moved;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        best = best == 0 ? seconds : std::min(best, seconds);
    }
    std::remove(from.c_str());
    std::remove(to.c_str());
    state.counters["best_s"] = best; // the peers are quoted best of three as well
    if (!moved)
        state.SkipWithError("the file was not moved");
}
BENCHMARK(BM_MoveToDisk)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(tq::bench::sized(3, 1));

void BM_TrashThousand(benchmark::State& state) {
    const std::string folder = folderFrom("TQ_BENCH_WORK", QDir::tempPath()) + "/trash-ours";
    auto platform = tq::platform::makeLinuxPlatform(tq::platform::libzipServices());
    const std::string files = platform->drives().map()->recycledFolder(); // .../Trash/files
    const std::string info = files.substr(0, files.rfind('/')) + "/info";
    int failures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const std::string& part : {files, info}) {
            QDir(QString::fromStdString(part)).removeRecursively();
            ::mkdir(part.c_str(), 0700);
        }
        ::mkdir(folder.c_str(), 0755);
        std::vector<QStringList> pathLists;
        for (int i = 0, n = tq::bench::sized(1000, 50); i < n; ++i) {
            const std::string file = folder + "/file" + std::to_string(i) + ".txt";
            writeBytes(file, 0);
            pathLists.push_back({program(*platform, file)});
        }
        state.ResumeTiming();
        for (const QStringList& from : pathLists) {
            tq::platform::FileOperation op;
            op.operation = tq::platform::fo::Delete;
            op.flags = tq::platform::fof::AllowUndo | tq::platform::fof::NoConfirmation;
            op.from = from;
            failures += platform->shell().fileOperation(op) != 0;
        }
    }
    if (failures)
        state.SkipWithError("some files did not go to the trash");
}
BENCHMARK(BM_TrashThousand)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(tq::bench::sized(3, 1));

} // namespace

TQ_BENCH_MAIN()
