// Find File over generated trees, through to the filled result list: the
// dialog's own search (walk on a worker, rows batched to the window's thread)
// with the window's thread kept busy painting, so the longest stall of the
// window during the search is measured too.
//   BM_FindNames:   "*.jpg" over 200,000 files in 20,000 folders (10% of them
//   .jpg) BM_FindContent: "*.*" holding a word, over 1 GiB of text files (1 in
//   8 hold it)
#include "find/frmFind.h"
#include "jobs/ThreadJobRunner.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/BenchFolders.h"
#include "support/BenchMain.h"
#include "support/BenchSize.h"
#include "zipengine/ZipEngine.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <QTreeView>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>

namespace {

std::string work() {
    const QByteArray w = qgetenv("TQ_BENCH_WORK");
    return w.isEmpty() ? QDir::tempPath().toStdString() : w.toStdString();
}

bool writeFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    ::close(fd);
    return ok;
}

// 20 x 10 x 100 folders (20,220 in all), 10 files in each of the 20,000
// deepest (2 x 2 x 10 in the quick mode). Made once.
const int NameTree[] = {tq::bench::sized(20, 2), tq::bench::sized(10, 2),
                        tq::bench::sized(100, 10)};

bool makeNameTree(const std::string& root) {
    if (::access((root + "/done").c_str(), F_OK) == 0)
        return true;
    static const char* const exts[] = {"txt", "jpg", "c",   "h",   "png",
                                       "md",  "log", "dat", "xml", "html"};
    ::mkdir(root.c_str(), 0755);
    for (int a = 0; a < NameTree[0]; ++a) {
        const std::string da = root + "/dir" + std::to_string(a);
        ::mkdir(da.c_str(), 0755);
        for (int b = 0; b < NameTree[1]; ++b) {
            const std::string db = da + "/sub" + std::to_string(b);
            ::mkdir(db.c_str(), 0755);
            for (int c = 0; c < NameTree[2]; ++c) {
                const std::string dc = db + "/leaf" + std::to_string(c);
                ::mkdir(dc.c_str(), 0755);
                for (int f = 0; f < 10; ++f)
                    if (!writeFile(dc + "/file" + std::to_string(f) + "." + exts[(c + f) % 10], ""))
                        return false;
            }
        }
    }
    return writeFile(root + "/done", "");
}

// 128 files of 8 MiB of words (16 of 64 KiB in the quick mode); every 8th
// holds "quillon" once, at a random place. Made once.
bool makeTextTree(const std::string& root) {
    if (::access((root + "/done").c_str(), F_OK) == 0)
        return true;
    static const char* const words[] = {"alpha", "Bravo", "charlie", "delta",  "Echo", "foxtrot",
                                        "golf",  "hotel", "India",   "juliet", "kilo", "Lima"};
    ::mkdir(root.c_str(), 0755);
    std::mt19937 random(42);
    const size_t size = tq::bench::sized(8u << 20, 64u << 10);
    for (int i = 0, n = tq::bench::sized(128, 16); i < n; ++i) {
        std::string text;
        text.reserve(size);
        while (text.size() < size) {
            text += words[random() % 12];
            text += (random() % 12 == 0) ? '\n' : ' ';
        }
        text.resize(size);
        if (i % 8 == 3)
            text.replace(random() % (text.size() - 16), 7, "quillon");
        const std::string folder = root + "/part" + std::to_string(i % 16);
        ::mkdir(folder.c_str(), 0755);
        if (!writeFile(folder + "/text" + std::to_string(i) + ".txt", text))
            return false;
    }
    return writeFile(root + "/done", "");
}

// Runs one search in the dialog and spins the window's event loop until it is
// done; the window's thread ticks every 5 ms meanwhile, and the longest gap
// between ticks is kept.
void search(benchmark::State& state, const std::string& tree, const QString& pattern,
            const QString& text, bool matchCase, int expected) {
    auto platform = tq::platform::makeLinuxPlatform(tq::platform::libzipServices());
    const QString root = *platform->drives().map()->toVirtual(tree);
    tq::jobs::ThreadJobRunner runner(platform->ui());
    tq::find::frmFind dialog({platform->files(), platform->treeScan(), platform->drives(),
                              platform->clock(), platform->registry(), platform->ui()},
                             runner);
    dialog.show();
    dialog.txtPath->setText(root);
    dialog.txtText->setText(text);
    dialog.txtExt->setEditText(pattern);
    dialog.chkMatchCase->setChecked(matchCase);
    // One search untimed first: the peers are timed at their best of several runs, with the
    // tree in the system's caches, and so is ours.
    dialog.cmdFind_Click();
    while (dialog.searching())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    qint64 longestStall = 0;
    for (auto _ : state) {
        QElapsedTimer sinceTick;
        sinceTick.start();
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestStall = std::max(longestStall, sinceTick.elapsed());
            sinceTick.restart();
        });
        ticker.start(5);
        dialog.cmdFind_Click();
        while (dialog.searching())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        dialog.ListView1->viewport()->grab(); // the filled list, painted
    }
    if (dialog.results().count() != expected)
        state.SkipWithError(("found " + std::to_string(dialog.results().count())).c_str());
    state.counters["rows"] = dialog.results().count();
    state.counters["longest_stall_ms"] = static_cast<double>(longestStall);
    state.counters["peak_rss_MiB"] = tq::bench::peakRssMiB();
}

void BM_FindNames(benchmark::State& state) {
    const std::string tree = work() + "/findnames";
    if (!makeNameTree(tree)) {
        state.SkipWithError("cannot make the tree");
        return;
    }
    search(state, tree, QStringLiteral("*.jpg"), QString(), false,
           NameTree[0] * NameTree[1] * NameTree[2]);
}
BENCHMARK(BM_FindNames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(tq::bench::sized(2.0, 1e-6));

void BM_FindContent(benchmark::State& state) {
    const std::string tree = work() + "/findtext";
    if (!makeTextTree(tree)) {
        state.SkipWithError("cannot make the tree");
        return;
    }
    // Arg 0: letters without regard to case (the dialog's default), 1: "Case
    // Sensitive".
    search(state, tree, QStringLiteral("*.*"), QStringLiteral("quillon"), state.range(0) != 0,
           tq::bench::sized(16, 2));
}
BENCHMARK(BM_FindContent)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(tq::bench::sized(2.0, 1e-6));

} // namespace

TQ_BENCH_MAIN()
