#pragma once

#include "platform/Failure.h"
#include "platform/Files.h"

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

// The real files of a fake platform, with what a test needs around them: entries handed out in
// a chosen order (by name, up or down), folders that fail to open as an unreadable folder does
// (the tests run as root, for whom permissions do not fail), and the largest read asked for.
class WalkFiles : public platform::Files {
public:
    explicit WalkFiles(platform::Files& inner) : m_inner(inner) {}

    enum class Order { Ascending, Descending };
    Order order = Order::Ascending;
    QSet<QString> unreadable; // folders (as the walk names them, without trailing backslash)
    int64_t largestRead = 0;
    std::vector<QString> opened; // files opened for reading

    std::unique_ptr<platform::FileFinder> findFirst(const QString& folder,
                                                    platform::FindDetail detail) override {
        QString key = folder;
        if (key.endsWith(u'\\') && key.size() > 3)
            key.chop(1);
        if (unreadable.contains(key))
            throw platform::Failure(70, QStringLiteral("Permission denied"));
        auto finder = m_inner.findFirst(folder, detail);
        std::vector<platform::FileEntry> entries;
        platform::FileEntry e;
        while (finder->next(e))
            entries.push_back(e);
        std::sort(entries.begin(), entries.end(), [this](const auto& a, const auto& b) {
            return order == Order::Ascending ? a.name < b.name : b.name < a.name;
        });
        return std::make_unique<ListFinder>(std::move(entries));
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
    class ListFinder : public platform::FileFinder {
    public:
        explicit ListFinder(std::vector<platform::FileEntry> entries)
            : m_entries(std::move(entries)) {}
        bool next(platform::FileEntry& entry) override {
            if (m_next == m_entries.size())
                return false;
            entry = m_entries[m_next++];
            return true;
        }

    private:
        std::vector<platform::FileEntry> m_entries;
        size_t m_next = 0;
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
};

} // namespace tq::find::test
