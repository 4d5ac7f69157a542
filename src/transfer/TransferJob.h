#pragma once

#include "jobs/Job.h"
#include "platform/FileTransfer.h"
#include "transfer/CopyPool.h"
#include "transfer/HardLinks.h"
#include "transfer/Transfer.h"
#include "transfer/TransferQuestions.h"

#include <functional>
#include <memory>
#include <vector>

namespace tq::transfer {

// One copy or move request as a job: the engine Transfers describes. It reads the sources
// first (their sizes make the totals), except for a move within one volume, which renames.
// Its report is read by the completion (also when cancelled or failed).
class TransferJob : public jobs::Job {
public:
    TransferJob(TransferRequest request, platform::FileTransfer& files,
                std::shared_ptr<TransferHandle::State> state);

    void run(jobs::JobContext& context) override;
    TransferReport& report() { return m_report; }
    // Runs at the end of run() on the job's thread, with the report as the work left it (also
    // when cancelled or failed): where the files are looked at once the transfer is over.
    void whenEnded(std::function<void(const TransferReport&)> ended) { m_ended = std::move(ended); }

    // The report of a request nothing was done for: every source NotDone.
    static TransferReport untouched(const TransferRequest& request);

private:
    // An entry as read before it is transferred; a folder's entries are read when needed.
    struct Node {
        QString name;
        platform::EntryNode facts;
        bool read = false; // `children` holds the folder's entries
        std::vector<Node> children;
    };
    class Watch;
    // A small file of a folder made here, copied (or moved) on the pool.
    struct Small {
        Node* node;
        QString from, to;
        enum { NotDone, Copied, Moved } outcome = NotDone;
    };
    // The small files of one folder on the pool; waited for when it goes, so that no task
    // outlives them (a cancel leaves the folder's loop by an exception).
    struct SmallFiles {
        std::vector<Small> files;
        std::shared_ptr<CopyPool::Batch> batch;
        ~SmallFiles() {
            if (batch)
                batch->wait();
        }
    };
    // Files up to this size go to the pool, several at once.
    static constexpr int64_t SmallFile = 1 << 20;
    static constexpr int PoolThreads = 4;

    // Reads a folder's entries, and theirs, adding to the totals. With `askLater` a folder
    // that cannot be read is left unread (asked about when it is transferred); else it throws.
    void work(jobs::JobContext& context);
    void readTree(Node& node, const QString& path, bool askLater);
    void readChildren(Node& node, const QString& path);
    // `fresh`: `intoFolder` was made by this transfer (nothing in it is asked about).
    void transfer(Node& node, const QString& from, const QString& intoFolder, TransferredItem& item,
                  bool fresh = false);
    void transferFolder(Node& node, const QString& from, const QString& to, bool merge,
                        TransferredItem& item);
    void transferFile(const Node& node, const QString& from, const QString& to, bool replace,
                      TransferredItem& item);
    static bool isSmallFile(const Node& node);
    // Hands the small files of `folder` (two or more) to the pool; none when it has fewer.
    void startSmallFiles(Node& folder, const QString& from, const QString& to, SmallFiles& smalls);
    // Waits for them, counts those done and does the others here (asking about failures).
    // True when all are done.
    bool finishSmallFiles(SmallFiles& smalls, const QString& to);
    // Makes `to` a link to the copy made of `node`'s file when there is one still; false when
    // the data is to be copied.
    bool linkToCopy(const Node& node, const QString& to, bool replace);
    // Keeps `to`, a copy of `node` just made, for the later names of its file (if it has any).
    void remember(const Node& node, const QString& to);
    // Runs `step` until it succeeds or the user skips (false, the item Failed) or cancels.
    bool attempt(const QString& path, TransferredItem& item, const std::function<void()>& step);
    // The first numbered name ("a (2).txt", "a (3).txt", ...) that is free in `folder`.
    QString freeName(const QString& folder, const QString& name, bool isFolder);
    void checkStop();
    void skipped(const Node& node);
    void report(const QString& current);

    TransferRequest m_request;
    platform::FileTransfer& m_files;
    std::shared_ptr<TransferHandle::State> m_state;
    jobs::JobContext* m_context = nullptr;
    TransferReport m_report;
    std::function<void(const TransferReport&)> m_ended;
    TransferQuestions m_questions;
    std::unique_ptr<CopyPool> m_pool;
    HardLinks m_links;
    platform::EntryNode m_targetFolder;
    bool m_move = false;
    int64_t m_bytesDone = 0, m_bytesTotal = 0;
    int64_t m_filesDone = 0, m_filesTotal = 0;
};

} // namespace tq::transfer
