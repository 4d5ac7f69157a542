// Copies and moves through the transfer engine, as the Copy To and Move File dialogs have them
// done (the job run inline, every question unasked since nothing is taken): a 1 GiB file on the
// disk's own file system and from a RAM disk to the disk, a flushed move from the RAM disk to
// the disk, a tree of 20,000 small files on the disk and four snapshots of 5,000 whose files are
// hard links of each other. The compare script makes the data once and runs the peers (cp,
// cp -a, mv) on the same files.
//
// TQ_BENCH_WORK: a folder on the disk; TQ_TRANSFER_DISK_FILE: the big file on the disk;
// TQ_TRANSFER_RAM_FILE: the big file on the RAM disk; TQ_TRANSFER_TREE: the tree's folder;
// TQ_TRANSFER_LINKED_TREE: the snapshots' folder.
#include "platform/ArchiveNames.h"
#include "platform/Platform.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/BenchFolders.h"
#include "support/BenchMain.h"
#include "support/BenchSize.h"
#include "support/InlineJobRunner.h"
#include "transfer/Transfer.h"
#include "zipengine/ZipEngine.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace {

using tq::transfer::ItemState;
using tq::transfer::TransferKind;
using tq::transfer::TransferReport;

std::string env(const char* variable) {
    return qgetenv(variable).toStdString();
}

// The program, its runner and its transfers over the real drive map.
struct Engine {
    std::unique_ptr<tq::platform::Platform> platform =
        tq::platform::makeLinuxPlatform(tq::platform::libzipServices());
    tq::test::InlineJobRunner runner{platform->ui()};
    tq::transfer::Transfers transfers{runner, platform->fileTransfer()};

    QString program(const std::string& native) {
        return *tq::platform::archivenames::mapOf(platform->drives().map()).toVirtual(native);
    }
    // Transfers `from` into `folder`; true when it all got there.
    bool run(TransferKind kind, const std::string& from, const std::string& folder) {
        bool done = false;
        transfers.start({kind, {program(from)}, program(folder)}, [&](const TransferReport& r) {
            done = !r.cancelled && !r.failure && r.items.at(0).state == ItemState::Done;
        });
        return done;
    }
};

// The disk settles before each timed run: the previous target's removal belongs to no run
// (the compare script lets the peers' earlier copies go the same way).
void settle(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
}

void removeTree(const std::string& path) {
    QDir(QString::fromStdString(path)).removeRecursively();
    ::unlink(path.c_str());
}

// Times `kind` of `source` into a fresh folder on the disk, best of the iterations.
void timeTransfer(benchmark::State& state, TransferKind kind, const std::string& source,
                  const std::function<void()>& before = {}) {
    const std::string work = env("TQ_BENCH_WORK");
    const std::string target = work + "/transfer-ours";
    if (source.empty() || work.empty()) {
        state.SkipWithError("TQ_BENCH_WORK and the data's variables are not set");
        return;
    }
    Engine engine;
    bool ok = true;
    double best = 0;
    for (auto _ : state) {
        removeTree(target);
        ::mkdir(target.c_str(), 0755);
        if (before)
            before();
        settle(target);
        const auto start = std::chrono::steady_clock::now();
        ok = engine.run(kind, source, target) && ok;
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        best = best == 0 ? seconds : std::min(best, seconds);
    }
    removeTree(target);
    state.counters["best_s"] = best; // the peers are quoted best of three as well
    state.counters["peak_rss_MiB"] = tq::bench::peakRssMiB();
    if (!ok)
        state.SkipWithError("the transfer did not complete");
}

void BM_CopyFileSameDisk(benchmark::State& state) {
    timeTransfer(state, TransferKind::Copy, env("TQ_TRANSFER_DISK_FILE"));
}
BENCHMARK(BM_CopyFileSameDisk)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(tq::bench::sized(3, 1));

void BM_CopyFileFromRam(benchmark::State& state) {
    timeTransfer(state, TransferKind::Copy, env("TQ_TRANSFER_RAM_FILE"));
}
BENCHMARK(BM_CopyFileFromRam)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(tq::bench::sized(3, 1));

// Moved from the RAM disk: flushed before the source goes. The source is put back (outside the
// timing) from a copy beside it.
void BM_MoveFileFromRam(benchmark::State& state) {
    const std::string pristine = env("TQ_TRANSFER_RAM_FILE");
    const std::string source = pristine + ".moving";
    timeTransfer(state, TransferKind::Move, source, [&] {
        ::unlink(source.c_str());
        ::link(pristine.c_str(), source.c_str()); // the same data under the name that moves
    });
    ::unlink(source.c_str());
}
BENCHMARK(BM_MoveFileFromRam)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(tq::bench::sized(3, 1));

void BM_CopyTree(benchmark::State& state) {
    timeTransfer(state, TransferKind::Copy, env("TQ_TRANSFER_TREE"));
}
BENCHMARK(BM_CopyTree)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(tq::bench::sized(3, 1));

// Names of one file copied once and linked: the copy takes the space of one snapshot.
void BM_CopyLinkedTree(benchmark::State& state) {
    timeTransfer(state, TransferKind::Copy, env("TQ_TRANSFER_LINKED_TREE"));
}
BENCHMARK(BM_CopyLinkedTree)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(tq::bench::sized(3, 1));

} // namespace

TQ_BENCH_MAIN()
