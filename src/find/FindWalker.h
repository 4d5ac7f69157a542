#pragma once

#include "find/ContentSearch.h"
#include "find/FindRules.h"
#include "find/FolderReadAhead.h"
#include "find/FoundFile.h"
#include "platform/TreeScan.h"

#include <QSet>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace tq::platform {
class DriveMap;
class Files;
} // namespace tq::platform

namespace tq::find {

// What the user asked for: the root as typed (empty: the root of the current drive), the name
// pattern, the text to look for inside files (empty: names only) and its case rule.
struct FindRequest {
    QString root;
    QString pattern;
    QString text;
    bool matchCase = false;
};

// Where a walk delivers its files, in the order they are found, and learns to stop. Called on
// the thread that runs the walk only.
class FindSink {
public:
    virtual ~FindSink() = default;
    virtual void found(FoundFile file) = 0;
    virtual bool stopped() const { return false; }
    // The folder (as the platform names it) whose entries are read next.
    virtual void reading(const QString& folder) { (void)folder; }
};

// The Find walk, without widgets. Order of discovery: the root's files; then, for
// each subfolder of the root in enumeration order, its files; then, for each of them in turn,
// the files of each of its own subfolders, and so on depth-first (a folder's subfolders are all
// listed before the walk descends into any of them).
// Hidden and system folders, links to folders and folders where another drive is mounted are
// not entered; a folder reached again by another path (a bind mount of a folder inside itself,
// told by its device and inode) is read only the first time. Every file of a visited folder is
// tested, hidden ones too. A folder that cannot be read is skipped alone, as is a file whose
// content cannot be read.
// Folders are listed on a few threads at once, ahead of their turn; their files still reach the
// sink in the order above, a folder's together, on the thread that runs the walk (which also
// tests the contents).
class FindWalker {
public:
    // Two: the desktops the program runs on have two cores, and a third reader would only take
    // turns with the window's thread, which fills the list meanwhile.
    static int defaultThreads();

    // `currentDirectory` (a Windows path) resolves an empty, drive-relative or relative root.
    // Folders are read through `scan` on `threads` threads (the walk's own among them), file
    // contents through `files`.
    FindWalker(platform::Files& files, platform::TreeScan& scan, const platform::DriveMap& map,
               const QString& currentDirectory, FindRequest request,
               int threads = defaultThreads());

    void run(FindSink& sink);

    int64_t foldersRead() const { return m_foldersRead; }

private:
    using Slot = std::shared_ptr<FolderReadAhead::Slot>;
    // The subfolders of each folder of one level, listed, waiting to be descended into in order.
    struct Level {
        std::vector<std::vector<Slot>> subfolders;
        size_t next = 0;
    };

    // Passes the files of `folder` into the sink and returns its subfolders to walk; nullopt
    // when the sink stopped the walk while its listing was awaited.
    std::optional<std::vector<Slot>> readFolder(FolderReadAhead& ahead, const Slot& folder,
                                                FindSink& sink);
    // On any thread.
    FolderListing list(const WalkFolder& folder, const std::atomic<bool>& stop) const;
    bool nameMatches(std::string_view native, QString& name) const;
    bool contentHolds(const QString& path, FindSink& sink);
    void collectOtherDrives(const platform::DriveMap& map, const QString& rootPath);

    platform::Files& m_files;
    platform::TreeScan& m_scan;
    FindRequest m_request;
    NameTest m_names;
    int m_threads;
    QString m_rootPath;          // as the platform takes it
    QSet<QString> m_otherDrives; // this drive's folders where other drives are mounted
    std::set<platform::FolderIdentity> m_visited; // the folders read so far
    std::optional<ContentSearch> m_content;
    int64_t m_foldersRead = 0;
};

} // namespace tq::find
