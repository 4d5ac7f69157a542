#pragma once

#include "find/ContentSearch.h"
#include "find/FindRules.h"
#include "platform/TreeScan.h"

#include <QSet>
#include <QString>

#include <cstdint>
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

// One file found. `folder` is the folder text as the walk passed it: empty for the files of an
// empty root, else the root as typed or "<parent text>\<name>" ("\WINDOWS\SYSTEM").
struct FoundFile {
    QString name;
    QString folder;
    int64_t size = 0;
    int64_t lastWriteSecs = 0;
};

// Where a walk delivers its files, in the order they are found, and learns to stop.
class FindSink {
public:
    virtual ~FindSink() = default;
    virtual void found(FoundFile file) = 0;
    virtual bool stopped() const { return false; }
    // The folder (as the platform names it) whose entries are read next.
    virtual void reading(const QString& folder) { (void)folder; }
};

// The Find walk, without widgets or threads. Order of discovery: the root's files; then, for
// each subfolder of the root in enumeration order, its files; then, for each of them in turn,
// the files of each of its own subfolders, and so on depth-first (a folder's subfolders are all
// listed before the walk descends into any of them).
// Hidden and system folders, links to folders and folders where another drive is mounted are
// not entered; a folder reached again by another path (a bind mount of a folder inside itself,
// told by its device and inode) is read only the first time. Every file of a visited folder is
// tested, hidden ones too. A folder that cannot be read is skipped alone, as is a file whose
// content cannot be read.
class FindWalker {
public:
    // `currentDirectory` (a Windows path) resolves an empty, drive-relative or relative root.
    // Folders are read through `scan`, file contents through `files`.
    FindWalker(platform::Files& files, platform::TreeScan& scan, const platform::DriveMap& map,
               const QString& currentDirectory, FindRequest request);

    void run(FindSink& sink);

    int64_t foldersRead() const { return m_foldersRead; }

private:
    struct Folder {
        platform::ScanFolder where;
        QString path; // as the platform takes it
        QString text; // as the results show it
    };
    // The subfolders of each folder of one level, listed, waiting to be descended into in order.
    struct Level {
        std::vector<std::vector<Folder>> subfolders;
        size_t next = 0;
    };

    // Lists the files of `folder` that pass into the sink and returns its subfolders to walk.
    std::vector<Folder> readFolder(const Folder& folder, FindSink& sink);
    bool nameMatches(std::string_view native, QString& name) const;
    bool contentHolds(const QString& path, FindSink& sink);
    void collectOtherDrives(const platform::DriveMap& map, const QString& rootPath);

    platform::Files& m_files;
    platform::TreeScan& m_scan;
    FindRequest m_request;
    NameTest m_names;
    Folder m_root;
    QSet<QString> m_otherDrives; // this drive's folders where other drives are mounted
    std::set<platform::FolderIdentity> m_visited; // the folders read so far
    std::optional<ContentSearch> m_content;
    int64_t m_foldersRead = 0;
};

} // namespace tq::find
