// Lists a generated folder of 10,000 to 400,000 files into the file list, sorted by name and
// painted once, beside the floor: the same folder only enumerated (100 to 3,000 files in the quick
// mode). Memory is the whole process's: run one size per process (--benchmark_filter) for its own
// peak.
#include "controls/ListView.h"
#include "filelist/DirectoryListing.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/BenchFolders.h"
#include "support/BenchMain.h"
#include "support/BenchSize.h"
#include "zipengine/ZipEngine.h"

#include <QDir>

#include <fstream>
#include <string>

namespace {

std::string benchFolder() {
    const QByteArray work = qgetenv("TQ_BENCH_WORK");
    return (work.isEmpty() ? QDir::tempPath().toStdString() : work.toStdString()) + "/listing";
}

// The resident set of this process now, in MiB.
double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_ListFolder(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string folder = benchFolder() + std::to_string(count);
    if (!tq::bench::makeFileFolder(folder, count)) {
        state.SkipWithError("cannot make the folder");
        return;
    }
    auto platform = tq::platform::makeLinuxPlatform(tq::platform::libzipServices());
    const QString path = *platform->drives().map()->toVirtual(folder);
    tq::controls::ListView list;
    list.resize(900, 700);
    list.items().setSorted(true);
    list.show();
    QString currentFolder;
    tq::DirectoryListing listing(
        {platform->files(), platform->clock(), platform->registry(), platform->ui()}, list,
        currentFolder);
    listing.FillListView1WithFiles(path); // once untimed: fonts, type lookups, caches warm
    for (auto _ : state) {
        listing.FillListView1WithFiles(path);
        list.viewport()->grab(); // sorted and painted
    }
    if (list.items().rowCountOf() != count)
        state.SkipWithError("wrong row count");
    state.counters["rows"] = list.items().rowCountOf();
    state.counters["peak_rss_MiB"] = tq::bench::peakRssMiB();
    state.counters["settled_rss_MiB"] = residentMiB(); // the list shown, between listings
}
const int Sizes[] = {tq::bench::sized(10000, 100), tq::bench::sized(100000, 1000),
                     tq::bench::sized(400000, 3000)};

BENCHMARK(BM_ListFolder)
    ->Arg(0)
    ->Arg(Sizes[0])
    ->Arg(Sizes[1])
    ->Arg(Sizes[2])
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(tq::bench::sized(2.0, 1e-6));

// The floor: the same folder enumerated with a stat per entry and nothing else.
void BM_EnumerateOnly(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string folder = benchFolder() + std::to_string(count);
    if (!tq::bench::makeFileFolder(folder, count)) {
        state.SkipWithError("cannot make the folder");
        return;
    }
    auto platform = tq::platform::makeLinuxPlatform(tq::platform::libzipServices());
    const QString path = *platform->drives().map()->toVirtual(folder);
    const auto enumerate = [&] {
        int n = 0;
        platform->files().readFolder(path, tq::platform::FindDetail::Full,
                                     [&](const tq::platform::EntryFacts&) { ++n; });
        return n;
    };
    enumerate(); // once untimed, as the listing is
    for (auto _ : state)
        benchmark::DoNotOptimize(enumerate());
}
BENCHMARK(BM_EnumerateOnly)
    ->Arg(Sizes[0])
    ->Arg(Sizes[1])
    ->Arg(Sizes[2])
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

TQ_BENCH_MAIN()
