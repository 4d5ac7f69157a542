// Lists a generated archive of 100,000 entries into the file list, sorted by name and painted
// once, as the main window shows it (1,000 entries in the quick mode); and the floor: the reader's
// walk alone.
#include "controls/ListView.h"
#include "jobs/InlineExecutor.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/BenchArchives.h"
#include "support/BenchFolders.h"
#include "support/BenchMain.h"
#include "support/BenchSize.h"
#include "zipengine/ZipEngine.h"
#include "zipview/ZipDirectoryReader.h"
#include "zipview/ZipListing.h"

#include <QDir>

#include <fstream>

namespace {

// `name` in the benchmarks' work folder (TQ_BENCH_WORK, else the temporary folder).
std::string benchFile(const std::string& name) {
    const QByteArray work = qgetenv("TQ_BENCH_WORK");
    return (work.isEmpty() ? QDir::tempPath().toStdString() : work.toStdString()) + '/' + name;
}

std::string benchArchive(int count) {
    return benchFile("zip" + std::to_string(count) + ".zip");
}

void BM_ListZip(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string archive = benchArchive(count);
    if (!tq::bench::makeZipArchive(archive, count)) {
        state.SkipWithError("cannot make the archive");
        return;
    }
    auto platform = tq::platform::makeLinuxPlatform(tq::platform::libzipServices());
    QString currentFolder = *platform->drives().map()->toVirtual(archive);
    QString caption;
    tq::controls::ListView list;
    list.resize(900, 700);
    list.items().setSorted(true);
    list.show();
    tq::jobs::InlineExecutor executor; // the listing itself is timed, on this thread
    tq::ZipListing listing(platform->files(), platform->registry(), platform->ui(), executor, list,
                           [&caption](const QString& text) { caption = text; });
    for (auto _ : state) {
        listing.LoadZip2(currentFolder);
        list.viewport()->grab(); // sorted and painted
    }
    if (list.items().rowCountOf() != count)
        state.SkipWithError("wrong row count");
    state.counters["rows"] = list.items().rowCountOf();
    state.counters["peak_rss_MiB"] = tq::bench::peakRssMiB();
}
const int Entries = tq::bench::sized(100000, 1000);

BENCHMARK(BM_ListZip)
    ->Arg(Entries)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(tq::bench::sized(2.0, 1e-6));

// Walks `archive` with the directory reader once per iteration; the entries of the last walk.
size_t walkEach(benchmark::State& state, const std::string& archive) {
    auto platform = tq::platform::makeLinuxPlatform(tq::platform::libzipServices());
    const QString path = *platform->drives().map()->toVirtual(archive);
    size_t entries = 0;
    for (auto _ : state) {
        const auto file = platform->files().openRead(path);
        std::vector<tq::ZipEntry> read;
        tq::ZipDirectoryReader(*file).read(read);
        entries = read.size();
    }
    return entries;
}

void BM_WalkOnly(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string archive = benchArchive(count);
    if (!tq::bench::makeZipArchive(archive, count)) {
        state.SkipWithError("cannot make the archive");
        return;
    }
    const size_t entries = walkEach(state, archive);
    if (entries != size_t(count))
        state.SkipWithError("wrong entry count");
}
BENCHMARK(BM_WalkOnly)->Arg(Entries)->Unit(benchmark::kMillisecond)->UseRealTime();

// An archive made to trip the descriptor search: the given MiB of streamed entries (sizes after the
// data) with no descriptors and no central directory, walked whole. Twice the size should take
// about twice the time, where searching each entry's data to the end of the file took the square.
void BM_WalkStreamedWithoutDescriptors(benchmark::State& state) {
    const std::string archive = benchFile("streamed" + std::to_string(state.range(0)) + "MiB.zip");
    // A 31-byte local header: flag 8 (sizes follow the data), every size 0, the name "n".
    std::string one(30, '\0');
    const unsigned char fixed[] = {'P', 'K', 3, 4, 20, 0, 8, 0};
    std::copy(std::begin(fixed), std::end(fixed), one.begin());
    one[26] = 1;
    one += 'n';
    const size_t count = size_t(state.range(0)) * 1024 * 1024 / one.size();
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        for (size_t i = 0; i < count; ++i)
            out << one;
        if (!out) {
            state.SkipWithError("cannot make the archive");
            return;
        }
    }
    const size_t entries = walkEach(state, archive);
    if (entries != count)
        state.SkipWithError("wrong entry count");
    state.counters["entries"] = double(entries);
}
BENCHMARK(BM_WalkStreamedWithoutDescriptors)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

TQ_BENCH_MAIN()
