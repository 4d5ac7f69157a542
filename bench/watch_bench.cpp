// A folder of 100,000 files shown in the list while another writer adds 10,000 more as fast as
// it can: how long the window's thread is held at most (the widest gap between two turns of its
// event loop, seen by a 1 ms timer) until the list shows them all, and how many listings the
// folder's watch made on the way. The quick mode has 2,000 files and 200 more.
#include "controls/ListView.h"
#include "filelist/FolderView.h"
#include "jobs/ThreadExecutor.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/BenchFolders.h"
#include "support/BenchMain.h"
#include "support/BenchSize.h"
#include "zipengine/ZipEngine.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>

namespace {

std::string benchFolder() {
    const QByteArray work = qgetenv("TQ_BENCH_WORK");
    return (work.isEmpty() ? QDir::tempPath().toStdString() : work.toStdString()) + "/watch";
}

std::string addedName(const std::string& folder, int i) {
    char name[32];
    std::snprintf(name, sizeof name, "/added%05d.txt", i);
    return folder + name;
}

void BM_FilesAppearWhileShown(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int added = static_cast<int>(state.range(1));
    // The count is part of the folder's name, so the quick mode's watch2000 and the full mode's
    // watch100000 never mix.
    const std::string folder = benchFolder() + std::to_string(count);
    if (!tq::bench::makeFileFolder(folder, count)) {
        state.SkipWithError("cannot make the folder");
        return;
    }
    auto platform = tq::platform::makeLinuxPlatform(tq::platform::libzipServices());
    tq::jobs::ThreadExecutor executor;
    QWidget window;
    auto* list = new tq::controls::ListView(&window);
    list->resize(900, 700);
    list->items().setSorted(true);
    window.resize(900, 700);
    window.show();
    tq::FolderView view({platform->files(), platform->clock(), platform->registry(), platform->ui(),
                         platform->drives(), platform->folderWatcher()},
                        executor, *list, window, [](const QString&) {});
    const QString path = *platform->drives().map()->toVirtual(folder);
    int listings = 0;
    QObject::connect(&view, &tq::FolderView::listingChanged, [&] { ++listings; });
    double longest = 0;
    int totalListings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Files left by the previous iteration, or by an earlier run over the reused folder, would
        // already be in the list; unlink simply fails where there is none.
        for (int i = 0; i < added; ++i)
            ::unlink(addedName(folder, i).c_str());
        view.navigate(tq::Location::folder(path));
        const QDeadlineTimer settle(30'000);
        while (view.reading() && !settle.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QCoreApplication::processEvents();
        // Reset only after the settling above, so the listings that navigate() and the removals
        // have caused by then stay out of the count.
        listings = 0;
        state.ResumeTiming();

        // Set by the writer and read by this thread's wait, hence atomic; the writer holds it by
        // reference, so the join must come before it leaves scope.
        std::atomic<bool> written{false};
        std::thread writer([&] {
            for (int i = 0; i < added; ++i) {
                const int fd = ::open(addedName(folder, i).c_str(), O_CREAT | O_WRONLY, 0644);
                if (fd >= 0)
                    ::close(fd);
            }
            written = true;
        });
        QElapsedTimer sinceTurn;
        sinceTurn.start();
        double stall = 0;
        int pings = 0;
        QTimer ping;
        ping.setInterval(1);
        // The timer fires on this thread, so a late tick shows how long the thread was held: ticks
        // at 1, 2 and 50 ms give gaps of 1, 1 and 48, and stall keeps 48.
        QObject::connect(&ping, &QTimer::timeout, [&] {
            stall = std::max(stall, sinceTurn.restart() / 1.0);
            ++pings;
        });
        ping.start();
        const QDeadlineTimer deadline(60'000);
        // All three are needed: the writer may finish before the list catches up, and a read may
        // still be running once the count fits. In the quick mode the row count to reach is 2,200.
        // A file that could not be created leaves the count short, and the deadline then ends the
        // wait.
        while (!(written && list->items().rowCountOf() == count + added && !view.reading()) &&
               !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // One more turn, so the stall of the last listing is seen too.
        for (const int seen = pings; pings == seen && !deadline.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        ping.stop();
        // Joined before the check below, since its early return would otherwise destroy a joinable
        // thread, which ends the program.
        writer.join();
        if (list->items().rowCountOf() != count + added) {
            state.SkipWithError("the list never showed every file");
            return;
        }
        // The worst stall of all iterations is kept, while listings are averaged: 5, 6 and 7 over
        // three iterations report 6.
        longest = std::max(longest, stall);
        totalListings += listings;
    }
    state.counters["longest_stall_ms"] = longest;
    state.counters["listings"] = double(totalListings) / double(state.iterations());
}
BENCHMARK(BM_FilesAppearWhileShown)
    ->Args({tq::bench::sized(100000, 2000), tq::bench::sized(10000, 200)})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(tq::bench::sized(3, 1));

} // namespace

TQ_BENCH_MAIN();
