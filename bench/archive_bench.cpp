// Packs and unpacks a generated 300 MB tree (text that compresses and bytes that do not) through
// the zip and unzip libraries, as the Zip and UnZip dialogs have them do it: creation at the
// default level with folders recursed, extraction with folders kept, files replaced, modes and
// times restored.
#include "platform/ArchiveNames.h"
#include "platform/NativeNames.h"
#include "platform/Platform.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/BenchFolders.h"
#include "support/BenchMain.h"
#include "support/BenchSize.h"
#include "zipengine/ZipEngine.h"

#include <QDir>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

namespace {

// An unset variable and an empty one look the same here, so both fall back to the system's
// temporary folder.
std::string work() {
    const QByteArray folder = qgetenv("TQ_BENCH_WORK");
    return folder.isEmpty() ? QDir::tempPath().toStdString() : folder.toStdString();
}

// 300 files of 512 KiB text and 150 of 1 MiB noise in 10 folders: 300 MiB (10 and 10 in the
// quick mode).
bool makeSourceTree(const std::string& root) {
    // The marker is written last, so a tree whose making was interrupted is built again. A
    // finished tree is reused as it stands: delete the folder after changing the sizes or contents
    // below.
    if (::access((root + "/done").c_str(), F_OK) == 0)
        return true;
    // The fixed seed gives the same words and noise whenever the tree is made, so runs pack the
    // same data.
    std::mt19937 random(42);
    const char* words[] = {"file", "manager", "folder", "tree", "archive",
                           "list", "drive",   "window", "open", "copy",
                           "move", "delete",  "the",    "of",   "and"};
    ::mkdir(root.c_str(), 0755);
    for (int f = 0; f < 10; ++f) {
        const std::string folder = root + "/part" + std::to_string(f);
        ::mkdir(folder.c_str(), 0755);
        for (int i = 0, n = tq::bench::sized(30, 1); i < n; ++i) {
            std::ofstream text(folder + "/text" + std::to_string(i) + ".txt", std::ios::binary);
            std::string content;
            // The size is tested before each word, so a file may end up to 7 bytes over: at
            // 524,287 bytes another "manager" and its separator still go in.
            while (content.size() < 512 * 1024) {
                content += words[random() % std::size(words)];
                content += (random() % 12 == 0) ? '\n' : ' ';
            }
            text << content;
        }
        for (int i = 0, n = tq::bench::sized(15, 1); i < n; ++i) {
            std::ofstream noise(folder + "/noise" + std::to_string(i) + ".bin", std::ios::binary);
            // 2^18 words of 4 bytes make 1 MiB.
            std::vector<uint32_t> block(1 << 18);
            for (auto& word : block)
                word = random();
            noise.write(reinterpret_cast<const char*>(block.data()),
                        std::streamsize(block.size() * 4));
        }
    }
    std::ofstream(root + "/done") << "ok";
    return true;
}

// The native path must lie on a mapped drive, because the result of the mapping is dereferenced
// without a test.
std::string program(tq::platform::Platform& platform, const std::string& native) {
    return tq::platform::encodeName(
        *tq::platform::archivenames::mapOf(platform.drives().map()).toVirtual(native));
}

void BM_ZipTree(benchmark::State& state) {
    const std::string source = work() + "/archive-src";
    makeSourceTree(source);
    auto platform = tq::platform::makeLinuxPlatform(tq::platform::libzipServices());
    const std::string archive = work() + "/ours.zip";
    const std::string zipName = program(*platform, archive);
    const std::string root = program(*platform, source) + "\\";
    // Names are found from the current folder (as the Zip dialog passes full paths); the root
    // folder only shortens the stored names.
    std::vector<std::string> paths{"querty"};
    for (int f = 0; f < 10; ++f)
        paths.push_back(root + "part" + std::to_string(f));
    // These pointers borrow the strings' own buffers, so they are gathered only once the list of
    // paths is complete: a later push_back could move the strings and leave the pointers dangling.
    std::vector<const char*> names;
    for (const std::string& path : paths)
        names.push_back(path.c_str());
    int result = 0;
    for (auto _ : state) {
        // The previous archive is removed off the clock, so each iteration creates a new one and
        // does not pay for the deletion.
        state.PauseTiming();
        std::remove(archive.c_str());
        state.ResumeTiming();
        tq::platform::ZIPUSERFUNCTIONS functions;
        // Messages go to stderr, apart from the results on stdout, and are written by their given
        // length.
        functions.print = [](const char* text, unsigned long size) {
            std::fwrite(text, 1, size, stderr);
            return 0;
        };
        tq::platform::ZPOPT options;
        // The paths name the part folders, not their files, so the files are reached through
        // recursion.
        options.fRecurse = 1;
        options.szRootDir = root.c_str();
        // ZpArchive receives neither the callbacks nor the options, so both are set before it.
        platform->zip32().ZpInit(&functions);
        platform->zip32().ZpSetOptions(&options);
        result = platform->zip32().ZpArchive(
            {int32_t(names.size()), zipName.c_str(), names.data()});
    }
    if (result != 0)
        state.SkipWithError("the archive was not made");
    // This peak belongs to the whole process, so a benchmark run earlier in it counts too.
    state.counters["peak_rss_MiB"] = tq::bench::peakRssMiB();
}
BENCHMARK(BM_ZipTree)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(tq::bench::sized(2, 1));

// Nothing here creates peer.zip: it must be in the work folder beforehand.
void BM_UnzipTree(benchmark::State& state) {
    const std::string archive = work() + "/peer.zip";
    auto platform = tq::platform::makeLinuxPlatform(tq::platform::libzipServices());
    const std::string zipName = program(*platform, archive);
    const std::string folder = work() + "/out-ours";
    ::mkdir(folder.c_str(), 0755);
    const std::string target = program(*platform, folder);
    int result = 0;
    for (auto _ : state) {
        tq::platform::USERFUNCTIONS functions;
        tq::platform::DCL options;
        options.fQuiet = 2;
        options.ndflag = 1;
        // The output folder is not emptied between iterations, so the second one unpacks over the
        // first one's files and must replace them without asking.
        options.noflag = 1;
        options.C_flag = 1;
        options.lpszZipFN = zipName.c_str();
        options.lpszExtractDir = target.c_str();
        // Zero counts with null lists name no entries to include or exclude, so the whole archive
        // is unpacked.
        result =
            platform->unzip32().Wiz_SingleEntryUnzip(0, nullptr, 0, nullptr, &options, &functions);
    }
    if (result != 0)
        state.SkipWithError("the archive was not unpacked");
    state.counters["peak_rss_MiB"] = tq::bench::peakRssMiB();
}
BENCHMARK(BM_UnzipTree)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(tq::bench::sized(2, 1));

} // namespace

TQ_BENCH_MAIN()
