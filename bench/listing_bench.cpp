// Lists a generated folder of 10,000 to 1,000,000 files into the file list, sorted by name and
// painted once, beside the floor: the same folder only enumerated (100 to 10,000 files in the
// quick mode). Memory is the whole process's: run one size per process (--benchmark_filter) for
// its own peak.
#include "controls/ListView.h"
#include "filelist/DirectoryListing.h"
#include "filelist/FolderReading.h"
#include "jobs/ThreadExecutor.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/BenchFolders.h"
#include "support/BenchMain.h"
#include "support/BenchSize.h"
#include "zipengine/ZipEngine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>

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
    double fitted = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        listing.FillListView1WithFiles(path);
        list.viewport()->grab(); // sorted and painted
        if (list.fitting()) {
            // A huge folder's columns are fitted to all its rows after that, with the window
            // answering: noted apart, not timed.
            state.PauseTiming();
            while (list.fitting())
                QCoreApplication::processEvents();
            list.viewport()->grab();
            fitted = std::max(fitted, timer.nsecsElapsed() / 1e6);
            state.ResumeTiming();
        }
    }
    if (list.items().rowCountOf() != count)
        state.SkipWithError("wrong row count");
    state.counters["rows"] = list.items().rowCountOf();
    state.counters["fitted_ms"] = fitted; // 0: fitted before the first paint
    state.counters["peak_rss_MiB"] = tq::bench::peakRssMiB();
    state.counters["settled_rss_MiB"] = residentMiB(); // the list shown, between listings
}
const int Sizes[] = {tq::bench::sized(10000, 100), tq::bench::sized(100000, 1000),
                     tq::bench::sized(400000, 3000), tq::bench::sized(1000000, 10000)};

BENCHMARK(BM_ListFolder)
    ->Arg(0)
    ->Arg(Sizes[0])
    ->Arg(Sizes[1])
    ->Arg(Sizes[2])
    ->Arg(Sizes[3])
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
    ->Arg(Sizes[3])
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The listing as the window makes it: the folder read off the window's thread (FolderReading over
// the program's executor) into a shown list. From the moment list() returns (after the moment
// the executor waits for a read that may come in time, noted on its own) a timer of 1 ms on the
// window's thread notes the longest gap between its ticks: the longest the window could not
// answer while the rows arrive. Timed until every row is painted and the columns are fitted to
// them all; also noted: when the first rows were painted. The worst of the runs is kept.
class Answering : public QObject {
public:
    explicit Answering(QWidget& viewport) : m_viewport(viewport) {
        m_viewport.installEventFilter(this);
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        connect(&m_tick, &QTimer::timeout, this, [this] { note(); });
    }
    void start() {
        m_paintedAll = false;
        m_firstRowsMs = -1;
        m_longestMs = 0;
        m_since.start();
        m_last = 0;
        m_tick.start();
    }
    // Runs the window's events until every row was painted.
    void waitUntilPainted() { m_loop.exec(); }
    double firstRowsMs() const { return m_firstRowsMs; }
    double longestStallMs() const { return m_longestMs; }

    std::function<int()> shownRows;
    std::function<bool()> allShown;
    std::function<bool()> settled;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_viewport && event->type() == QEvent::Paint) {
            if (shownRows() > 0 && m_firstRowsMs < 0)
                m_firstRowsMs = m_since.nsecsElapsed() / 1e6;
            m_paintedAll = m_paintedAll || allShown();
        }
        return false;
    }

private:
    // Every row painted and the columns fitted to them all: the listing is done.
    void note() {
        const double now = m_since.nsecsElapsed() / 1e6;
        m_longestMs = std::max(m_longestMs, now - m_last);
        m_last = now;
        if (m_paintedAll && settled()) {
            m_tick.stop();
            m_loop.quit();
        }
    }

    QWidget& m_viewport;
    QTimer m_tick;
    QEventLoop m_loop;
    QElapsedTimer m_since;
    double m_last = 0;
    double m_longestMs = 0;
    double m_firstRowsMs = -1;
    bool m_paintedAll = false;
};

void BM_ListShown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string folder = benchFolder() + std::to_string(count);
    if (!tq::bench::makeFileFolder(folder, count)) {
        state.SkipWithError("cannot make the folder");
        return;
    }
    auto platform = tq::platform::makeLinuxPlatform(tq::platform::libzipServices());
    const QString path = *platform->drives().map()->toVirtual(folder);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new tq::controls::ListView(&window);
    layout->addWidget(list);
    window.resize(900, 700);
    list->items().setSorted(true);
    window.show();
    tq::jobs::ThreadExecutor executor;
    tq::DirectoryListing listing(
        {platform->files(), platform->clock(), platform->registry(), platform->ui()}, *list);
    tq::FolderReading reading(platform->files(), platform->clock(), platform->ui(), executor,
                              listing, *list, window, {});
    Answering answering(*list->viewport());
    answering.shownRows = [&] { return list->items().rowCountOf(); };
    answering.allShown = [&] { return !reading.reading() && list->items().rowCountOf() == count; };
    answering.settled = [&] { return !list->fitting(); };
    // Once untimed, as the listing above: fonts, type lookups and the folder's entries warm.
    answering.start();
    reading.list(path);
    answering.waitUntilPainted();
    double first = 0, stall = 0, returned = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        reading.list(path); // waits the executor's moment for a read that might come in time
        const double returnedMs = timer.nsecsElapsed() / 1e6;
        answering.start();
        answering.waitUntilPainted();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        returned = std::max(returned, returnedMs);
        first = std::max(first, returnedMs + answering.firstRowsMs());
        stall = std::max(stall, answering.longestStallMs());
    }
    if (list->items().rowCountOf() != count)
        state.SkipWithError("wrong row count");
    state.counters["returned_ms"] = returned;
    state.counters["first_rows_ms"] = first;
    state.counters["longest_stall_ms"] = stall;
    state.counters["peak_rss_MiB"] = tq::bench::peakRssMiB();
}
BENCHMARK(BM_ListShown)
    ->Arg(Sizes[2])
    ->Arg(Sizes[3])
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(tq::bench::sized(2.0, 1e-6));

} // namespace

TQ_BENCH_MAIN()
