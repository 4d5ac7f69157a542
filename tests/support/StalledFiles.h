/*
 * Wraps another file layer and calls a test's hook before selected operations, so that a hook that
 * blocks holds up the operation itself. Four hooks cover folder reads, openings, stats and
 * changes, and the remaining calls are forwarded directly. A hook runs on the thread that made the
 * call and gets the path concerned. If it throws, the wrapped operation isn't reached.
 */
#pragma once

#include "platform/Files.h"

#include <functional>
#include <memory>

namespace tq::test {

// Files whose folder reads, file openings, stats (whether a path exists too) or changes (a
// rename, a new folder, a file written) pass a test's hook first (a test stalls a folder or a file
// there, as a share that stops answering stalls opendir and open); everything else, the tree's
// probe of subfolders too, goes straight to the files beneath.
class StalledFiles : public platform::Files {
public:
    // `inner` must not be null, since calls go through it unchecked. An empty hook means that its
    // group of operations passes without a stop.
    StalledFiles(std::unique_ptr<platform::Files> inner,
                 std::function<void(const QString& folder)> beforeRead,
                 std::function<void(const QString& path)> beforeOpen = {},
                 std::function<void(const QString& path)> beforeStat = {},
                 std::function<void(const QString& path)> beforeChange = {})
        : m_inner(std::move(inner)), m_beforeRead(std::move(beforeRead)),
          m_beforeOpen(std::move(beforeOpen)), m_beforeStat(std::move(beforeStat)),
          m_beforeChange(std::move(beforeChange)) {}

    std::unique_ptr<platform::FileFinder> findFirst(const QString& folder,
                                                    platform::FindDetail detail) override {
        // Only getting the finder is held up; stepping through the finder it returns doesn't pass
        // the hook again.
        if (m_beforeRead)
            m_beforeRead(folder);
        return m_inner->findFirst(folder, detail);
    }
    void readFolder(const QString& folder, platform::FindDetail detail,
                    const std::function<void(const platform::EntryFacts&)>& take) override {
        // Runs once per folder, before the first entry is handed to `take`.
        if (m_beforeRead)
            m_beforeRead(folder);
        m_inner->readFolder(folder, detail, take);
    }
    platform::FileEntry stat(const QString& path) override {
        if (m_beforeStat)
            m_beforeStat(path);
        return m_inner->stat(path);
    }
    std::unique_ptr<platform::FolderProbe> probeSubfolders(const QString& folder) override {
        return m_inner->probeSubfolders(folder);
    }
    bool exists(const QString& path) override {
        // Shares the hook with stat(), so the hook can't tell from its argument which of the two
        // was called.
        if (m_beforeStat)
            m_beforeStat(path);
        return m_inner->exists(path);
    }
    void rename(const QString& from, const QString& to) override {
        // The hook sees the old path only; a test that waits for the new name won't be told of it
        // here.
        if (m_beforeChange)
            m_beforeChange(from);
        m_inner->rename(from, to);
    }
    void createFolder(const QString& path) override {
        if (m_beforeChange)
            m_beforeChange(path);
        m_inner->createFolder(path);
    }
    void deleteFile(const QString& path) override { m_inner->deleteFile(path); }
    void removeFolder(const QString& path) override { m_inner->removeFolder(path); }
    // Moving, like the two deletions above, doesn't pass `beforeChange`, although rename() does. A
    // test that stalls changes can't hold these up.
    bool moveFile(const QString& from, const QString& to,
                  platform::WorkProgress* progress) override {
        return m_inner->moveFile(from, to, progress);
    }
    std::unique_ptr<platform::ReadableFile> openRead(const QString& path) override {
        // Holds up the opening only: reads on the returned file go straight to the inner layer's
        // object.
        if (m_beforeOpen)
            m_beforeOpen(path);
        return m_inner->openRead(path);
    }
    void writeFile(const QString& path, const QByteArray& bytes) override {
        // Comes before any byte is written, so while the hook blocks, this call has not yet
        // touched the target.
        if (m_beforeChange)
            m_beforeChange(path);
        m_inner->writeFile(path, bytes);
    }
    QString currentDirectory() override { return m_inner->currentDirectory(); }
    QString programFolder() override { return m_inner->programFolder(); }
    QString windowsFolder() override { return m_inner->windowsFolder(); }
    QString homeFolder() override { return m_inner->homeFolder(); }
    std::optional<platform::BinRecord> binRecord(const QString& item) override {
        return m_inner->binRecord(item);
    }

private:
    std::unique_ptr<platform::Files> m_inner;
    std::function<void(const QString&)> m_beforeRead;
    std::function<void(const QString&)> m_beforeOpen;
    std::function<void(const QString&)> m_beforeStat;
    std::function<void(const QString&)> m_beforeChange;
};

} // namespace tq::test
