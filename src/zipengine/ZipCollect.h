#pragma once

#include "platform/DriveMap.h"
#include "platform/Zip32.h"

#include <QString>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace tq::platform {

// One file, folder or link to be stored.
struct ZipItem {
    enum Kind { File, Folder, Link };
    Kind kind = File;
    std::string native;     // where it is read from
    std::string stored;     // the entry name: raw bytes, '/' between parts, folders end in '/'
    std::string display;    // the program path, for messages
    std::string linkTarget; // a link's target, stored as its data
    struct stat st {};
};

// Turns the names of an archive call into the items to store: resolves them against the root
// folder, walks folders when recursing, applies the date and hidden-file options, and names
// each entry relative to the root folder. Warnings go to `warn`, one line each.
class ZipCollector {
public:
    ZipCollector(const DriveMap& map, const ZPOPT& options,
                 std::function<void(const std::string&)> warn);

    // The native path of the archive a program path names (relative: to the current directory;
    // ".zip" added to a name without an extension). Throws Failure when it names no drive.
    std::string archivePath(const QString& name) const;
    // The same archive as a full program path ("C:\Data\pack.zip").
    QString archiveName(const QString& name) const;

    // Adds one name of the call; a name that matches nothing is warned about and skipped.
    void add(const QString& name);

    const std::vector<ZipItem>& items() const { return m_items; }
    int warnings() const { return m_warnings; }
    // Files already compressed by their format, stored without deflating again.
    static bool storesAsIs(const std::string& native);

private:
    void addItem(ZipItem item);
    void walk(const std::string& native, const std::string& stored, const std::string& display);
    bool wanted(const struct stat& st) const;
    std::string storedName(const QString& programPath) const;

    const DriveMap& m_map;
    const ZPOPT& m_options;
    std::function<void(const std::string&)> m_warn;
    QString m_root; // upper-cased root folder with its trailing backslash, or "" for drive roots
    time_t m_since = 0;
    std::vector<ZipItem> m_items;
    std::unordered_set<std::string> m_stored;
    int m_warnings = 0;
};

} // namespace tq::platform
