#pragma once

#include "platform/DriveMap.h"
#include "platform/Drives.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/NativeNames.h"
#include "platform/TreeScan.h"

#include <QMap>
#include <QSet>
#include <QString>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

// Test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tq::find::test {

// The real files of a fake platform, with what a test of a walk needs around them: folders read
// with their entries in a chosen order (by name, up or down), folders that fail to open as an
// unreadable folder does (the tests run as root, for whom permissions do not fail), folders
// with another folder mounted on them as a bind mount does (without mounting anything), the
// files opened for reading and the largest read asked for.
class WalkFiles : public platform::Files {
public:
    WalkFiles(platform::Files& inner, platform::TreeScan& innerScan, platform::Drives& drives)
        : m_inner(inner), m_scan(*this, innerScan, drives) {}

    enum class Order { Ascending, Descending };
    Order order = Order::Ascending;
    QSet<QString> unreadable; // folders (as the walk names them, without trailing backslash)
    // Mount point -> the folder mounted there: reading the mount point reads that folder (its
    // entries and identity), as a bind mount that does not take the mounts below it along.
    QMap<QString, QString> boundFolders;
    int64_t largestRead = 0;
    std::vector<QString> opened; // files opened for reading

    // The folders of the walk, read as the settings above say.
    platform::TreeScan& scan() { return m_scan; }

    std::unique_ptr<platform::FileFinder> findFirst(const QString& folder,
                                                    platform::FindDetail detail) override {
        return m_inner.findFirst(folder, detail);
    }
    std::unique_ptr<platform::ReadableFile> openRead(const QString& path) override {
        opened.push_back(path);
        return std::make_unique<WatchedFile>(m_inner.openRead(path), largestRead);
    }

    platform::FileEntry stat(const QString& path) override { return m_inner.stat(path); }
    std::unique_ptr<platform::FolderProbe> probeSubfolders(const QString& folder) override {
        return m_inner.probeSubfolders(folder);
    }
    bool exists(const QString& path) override { return m_inner.exists(path); }
    void rename(const QString& from, const QString& to) override { m_inner.rename(from, to); }
    void createFolder(const QString& path) override { m_inner.createFolder(path); }
    void deleteFile(const QString& path) override { m_inner.deleteFile(path); }
    void removeFolder(const QString& path) override { m_inner.removeFolder(path); }
    bool moveFile(const QString& from, const QString& to,
                  platform::WorkProgress* progress) override {
        return m_inner.moveFile(from, to, progress);
    }
    void writeFile(const QString& path, const QByteArray& bytes) override {
        m_inner.writeFile(path, bytes);
    }
    QString currentDirectory() override { return m_inner.currentDirectory(); }
    QString programFolder() override { return m_inner.programFolder(); }
    QString windowsFolder() override { return m_inner.windowsFolder(); }

private:
    // One folder's entries, read whole from the real scan, handed out again in the chosen order.
    class ListScan : public platform::FolderScan {
    public:
        struct Item {
            std::string name;
            platform::ScanEntry entry;
            bool haveFacts = false;
            platform::FileEntry facts;
            platform::ScanFolder subfolder;
        };
        ListScan(std::vector<Item> items, platform::FolderIdentity identity)
            : m_items(std::move(items)), m_identity(identity) {}
        bool next(platform::ScanEntry& entry) override {
            if (m_next == m_items.size())
                return false;
            entry = m_items[m_next++].entry;
            entry.name = m_items[m_next - 1].name;
            return true;
        }
        bool facts(platform::FileEntry& facts) override {
            facts = m_items[m_next - 1].facts;
            return m_items[m_next - 1].haveFacts;
        }
        platform::ScanFolder subfolder() const override { return m_items[m_next - 1].subfolder; }
        platform::FolderIdentity identity() const override { return m_identity; }

    private:
        std::vector<Item> m_items;
        platform::FolderIdentity m_identity;
        size_t m_next = 0;
    };

    class OrderedScan : public platform::TreeScan {
    public:
        OrderedScan(WalkFiles& rules, platform::TreeScan& inner, platform::Drives& drives)
            : m_rules(rules), m_inner(inner), m_drives(drives) {}
        platform::ScanFolder root(const QString& path) override { return m_inner.root(path); }
        std::unique_ptr<platform::FolderScan> open(const platform::ScanFolder& folder) override {
            for (const QString& locked : m_rules.unreadable)
                if (m_drives.map()->toNative(locked) == folder.native)
                    throw platform::Failure(70, QStringLiteral("Permission denied"));
            // Below a mount point the mounted folder is read, once: a mount point inside it
            // shows the folder underneath, as a bind mount that does not take mounts along.
            platform::ScanFolder read = folder;
            bool bound = false;
            for (auto b = m_rules.boundFolders.cbegin(); b != m_rules.boundFolders.cend(); ++b) {
                const std::string point = m_drives.map()->toNative(b.key());
                if (folder.native == point || folder.native.starts_with(point + '/')) {
                    read.native =
                        m_drives.map()->toNative(b.value()) + folder.native.substr(point.size());
                    bound = true;
                    break;
                }
            }
            auto scan = m_inner.open(read);
            if (!scan)
                return nullptr;
            std::vector<ListScan::Item> items;
            platform::ScanEntry e;
            while (scan->next(e)) {
                ListScan::Item item{std::string(e.name), e, false, {}, {}};
                if (e.kind == platform::ScanKind::Folder) {
                    item.subfolder = scan->subfolder();
                    if (bound) // reached through the mount point
                        item.subfolder.native = folder.native + '/' + item.name;
                } else
                    item.haveFacts = scan->facts(item.facts);
                items.push_back(std::move(item));
            }
            std::sort(items.begin(), items.end(), [this](const auto& a, const auto& b) {
                const QString x = platform::decodeName(a.name), y = platform::decodeName(b.name);
                return m_rules.order == Order::Ascending ? x < y : y < x;
            });
            return std::make_unique<ListScan>(std::move(items), scan->identity());
        }

    private:
        WalkFiles& m_rules;
        platform::TreeScan& m_inner;
        platform::Drives& m_drives;
    };

    class WatchedFile : public platform::ReadableFile {
    public:
        WatchedFile(std::unique_ptr<platform::ReadableFile> inner, int64_t& largest)
            : m_inner(std::move(inner)), m_largest(largest) {}
        int64_t read(char* buffer, int64_t count) override {
            m_largest = std::max(m_largest, count);
            return m_inner->read(buffer, count);
        }
        void seek(int64_t position) override { m_inner->seek(position); }
        int64_t position() const override { return m_inner->position(); }
        int64_t size() const override { return m_inner->size(); }

    private:
        std::unique_ptr<platform::ReadableFile> m_inner;
        int64_t& m_largest;
    };

    platform::Files& m_inner;
    OrderedScan m_scan;
};

} // namespace tq::find::test
