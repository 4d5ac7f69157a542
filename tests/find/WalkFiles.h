#pragma once

#include "platform/DriveMap.h"
#include "platform/Drives.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/NativeNames.h"
#include "platform/TreeScan.h"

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
// unreadable folder does (the tests run as root, for whom permissions do not fail), the files
// opened for reading and the largest read asked for.
class WalkFiles : public platform::Files {
public:
    WalkFiles(platform::Files& inner, platform::TreeScan& innerScan, platform::Drives& drives)
        : m_inner(inner), m_scan(*this, innerScan, drives) {}

    enum class Order { Ascending, Descending };
    Order order = Order::Ascending;
    QSet<QString> unreadable; // folders (as the walk names them, without trailing backslash)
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
        explicit ListScan(std::vector<Item> items) : m_items(std::move(items)) {}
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

    private:
        std::vector<Item> m_items;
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
            auto scan = m_inner.open(folder);
            if (!scan)
                return nullptr;
            std::vector<ListScan::Item> items;
            platform::ScanEntry e;
            while (scan->next(e)) {
                ListScan::Item item{std::string(e.name), e, false, {}, {}};
                if (e.kind == platform::ScanKind::Folder)
                    item.subfolder = scan->subfolder();
                else
                    item.haveFacts = scan->facts(item.facts);
                items.push_back(std::move(item));
            }
            std::sort(items.begin(), items.end(), [this](const auto& a, const auto& b) {
                const QString x = platform::decodeName(a.name), y = platform::decodeName(b.name);
                return m_rules.order == Order::Ascending ? x < y : y < x;
            });
            return std::make_unique<ListScan>(std::move(items));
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
