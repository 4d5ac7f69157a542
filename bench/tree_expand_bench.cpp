// Expands a tree node whose folder holds 10,000 subfolders, half of them with a subfolder of
// their own (500 in the quick mode): one level read, each child checked for something to expand,
// sorted, painted once.
#include "controls/ListView.h"
#include "jobs/ThreadExecutor.h"
#include "jobs/ThreadJobRunner.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/SubfolderProbe.h"
#include "support/BenchFolders.h"
#include "support/BenchMain.h"
#include "support/BenchSize.h"
#include "transfer/Transfer.h"
#include "tree/FolderTree.h"
#include "undo/UndoJournal.h"
#include "window/FileManagerContext.h"
#include "window/MenuTree.h"
#include "zipengine/ZipEngine.h"

#include <QDir>
#include <QMenuBar>
#include <QTreeWidget>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>

namespace {

using namespace tq;

std::string benchFolder(int count) {
    const QByteArray work = qgetenv("TQ_BENCH_WORK");
    return (work.isEmpty() ? QDir::tempPath().toStdString() : work.toStdString()) + "/tree" +
           std::to_string(count);
}

// `count` folders named in shuffled order; every second one holds a folder "inner".
bool makeFolders(const std::string& path, int count) {
    ::mkdir(path.c_str(), 0755);
    const std::string marker = path + "/.complete";
    struct stat st;
    if (::stat(marker.c_str(), &st) == 0)
        return true;
    for (int i = 0; i < count; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/%c%06d", "AbCdEfGh"[i % 8], (i * 7919) % count);
        const std::string folder = path + name;
        if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (i % 2 == 0 && ::mkdir((folder + "/inner").c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    // Written out before anything is timed: the disk's writing of a fresh tree would fall on
    // whichever side runs first.
    ::sync();
    return ::mkdir(marker.c_str(), 0755) == 0;
}

// The window side of the tree: a real list and listing, the real menu tree, nothing shown.
class BenchHost : public FileManagerContext {
public:
    explicit BenchHost(platform::Platform& platform)
        : m_platform(platform), m_commands(m_menuBar, mainMenuTree()), m_jobs(platform.ui()),
          m_transfers(m_jobs, platform.fileTransfer()) {}
    platform::Platform& platform() override { return m_platform; }
    platform::Ui& ui() override { return m_platform.ui(); }
    QWidget* ownerWindow() override { return nullptr; }
    CommandMap& commands() override { return m_commands; }
    const Location& location() const override { return m_location; }
    void navigate(const Location& to) override { m_location = to; }
    void refresh() override {}
    void refreshAfterRemoving(const QStringList&) override {}
    const ListFilter& listFilter() const override { return m_filter; }
    void setListFilter(const ListFilter& filter) override { m_filter = filter; }
    controls::ListModel& rows() override { return list.items(); }
    void onRowOpened(std::function<void()>) override {}
    QString selectedRowText() override { return QString(); }
    QStringList chosenRowTexts() override { return {}; }
    void selectRowWhenListed(const QString&) override {}
    QString selectedNodeText() override { return QString(); }
    jobs::JobRunner& jobRunner() override { return m_jobs; }
    transfer::Transfers& transfers() override { return m_transfers; }
    UndoJournal& undoJournal() override { return m_journal; }
    TreeBranch selectedBranch() override { return {}; }
    // Off the thread as in the program, and waited for until filled: the expansion is timed.
    jobs::Executor& executor() override { return m_executor; }

    controls::ListView list;

private:
    platform::Platform& m_platform;
    QMenuBar m_menuBar;
    CommandMap m_commands;
    Location m_location;
    ListFilter m_filter;
    jobs::ThreadJobRunner m_jobs;
    transfer::Transfers m_transfers;
    UndoJournal m_journal;
    jobs::ThreadExecutor m_executor{{.contents = std::chrono::minutes(10)}};

public:
    QIcon icon{QPixmap(16, 16)};
};

// The node chain My Computer\(C:)\... down to `folder`, opened down to its last node, which
// holds a placeholder; returns that last node.
QTreeWidgetItem* nodeFor(QTreeWidget& tree, const QString& folder) {
    auto* top = new QTreeWidgetItem(QStringList(QStringLiteral("My Computer")));
    QTreeWidgetItem* node = top;
    const QStringList parts = folder.split(u'\\', Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        auto* child = new QTreeWidgetItem(QStringList(i == 0 ? u'(' + parts[0] + u')' : parts[i]));
        node->addChild(child);
        node = child;
    }
    node->addChild(new QTreeWidgetItem);
    tree.addTopLevelItem(top);
    for (QTreeWidgetItem* open = node->parent(); open; open = open->parent())
        open->setExpanded(true); // each holds one child with children: nothing is read
    return node;
}

void BM_ExpandFolder(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string native = benchFolder(count);
    if (!makeFolders(native, count)) {
        state.SkipWithError("cannot make the folders");
        return;
    }
    auto platform = platform::makeLinuxPlatform(platform::libzipServices());
    const QString folder = *platform->drives().map()->toVirtual(native);
    QTreeWidget widget;
    widget.resize(400, 700);
    BenchHost host(*platform);
    FolderTree tree(widget, host, [&host](const QString&) { return host.icon; });
    widget.show();
    QTreeWidgetItem* node = nodeFor(widget, folder);
    widget.viewport()->grab(); // fonts and styles loaded before anything is timed
    for (auto _ : state) {
        node->setExpanded(false);
        qDeleteAll(node->takeChildren());
        node->addChild(new QTreeWidgetItem);
        const auto start = std::chrono::steady_clock::now();
        node->setExpanded(true);
        widget.viewport()->grab(); // laid out and painted
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (node->childCount() != count)
        state.SkipWithError("wrong child count");
    state.counters["nodes"] = node->childCount();
    state.counters["peak_rss_MiB"] = tq::bench::peakRssMiB();
}
const int Count = tq::bench::sized(10000, 500);

BENCHMARK(BM_ExpandFolder)
    ->Arg(Count)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(tq::bench::sized(2.0, 1e-6));

// The floor: the folder's entries and each subfolder's first entries read through the platform,
// with no nodes made.
void BM_EnumerateOnly(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string native = benchFolder(count);
    if (!makeFolders(native, count)) {
        state.SkipWithError("cannot make the folders");
        return;
    }
    auto platform = platform::makeLinuxPlatform(platform::libzipServices());
    const QString folder = *platform->drives().map()->toVirtual(native) + u'\\';
    for (auto _ : state) {
        auto finder = platform->files().findFirst(folder, platform::FindDetail::NamesAndKinds);
        platform::SubfolderProbe probe(*platform->drives().map(), folder);
        platform::FileEntry entry;
        int expandable = 0;
        while (finder->next(entry))
            if (entry.isFolder() && probe.hasSubfolder(entry.name))
                ++expandable;
        benchmark::DoNotOptimize(expandable);
    }
}
BENCHMARK(BM_EnumerateOnly)->Arg(Count)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

TQ_BENCH_MAIN()
