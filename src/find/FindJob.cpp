/*
 * Runs a file search on a worker and passes its rows on in batches. The walker reports matches and
 * folders to a sink, which turns each match into a row and posts the batch through the job
 * context. The sink lives only for one run, while the callback is shared with the posted calls.
 */
#include "find/FindJob.h"

#include "find/RowTexts.h"
#include "platform/DriveMap.h"

#include <QCoreApplication>
#include <chrono>

namespace tq::find {

namespace {

// Collects rows and posts them to the window often enough that the list grows
// smoothly and seldom enough that the window's thread is not flooded: at most
// every 40 ms, or at once when a batch has grown large.
class BatchingSink : public FindSink {
public:
    using Clock = std::chrono::steady_clock;

    BatchingSink(jobs::JobContext& context, platform::Clock& clock,
                 std::shared_ptr<const FindJob::Deliver> deliver)
        : m_context(context), m_deliver(std::move(deliver)), m_texts(clock),
          m_lastPost(Clock::now()) {}

    // Time is checked only when a row or a folder arrives, so a batch can wait longer than 40 ms
    // while the walker is busy in between.
    void found(FoundFile file) override {
        m_batch.push_back(m_texts.row(std::move(file)));
        if (m_batch.size() >= 2048 || dueByTime())
            post();
    }
    bool stopped() const override { return m_context.cancelled(); }
    // Rows already found would otherwise wait through a long stretch of folders without a match.
    void reading(const QString& folder) override {
        m_context.progress(++m_folders, 0, folder);
        if (!m_batch.empty() && dueByTime())
            post();
    }

    void post() {
        if (m_batch.empty())
            return;
        // The call may run after the sink and the job are gone, so it owns the rows and a share of
        // the callback.
        m_context.post([deliver = m_deliver, rows = std::move(m_batch)]() mutable {
            (*deliver)(std::move(rows));
        });
        // A moved-from vector has no guaranteed contents, so it is emptied explicitly before
        // reuse.
        m_batch = {};
        m_lastPost = Clock::now();
    }

private:
    bool dueByTime() const { return Clock::now() - m_lastPost >= std::chrono::milliseconds(40); }

    jobs::JobContext& m_context;
    std::shared_ptr<const FindJob::Deliver> m_deliver;
    RowTexts m_texts;
    std::vector<ResultRow> m_batch;
    Clock::time_point m_lastPost;
    int64_t m_folders = 0;
};

} // namespace

FindJob::FindJob(platform::Files& files, platform::TreeScan& scan, platform::Clock& clock,
                 std::shared_ptr<const platform::DriveMap> map, QString currentDirectory,
                 FindRequest request, Deliver deliver)
    : Job(QCoreApplication::translate("FindJob", "Find File")), m_files(files), m_scan(scan),
      m_clock(clock), m_map(std::move(map)), m_currentDirectory(std::move(currentDirectory)),
      m_request(std::move(request)),
      m_deliver(std::make_shared<const Deliver>(std::move(deliver))) {}

void FindJob::run(jobs::JobContext& context) {
    FindWalker walker(m_files, m_scan, *m_map, m_currentDirectory, m_request);
    BatchingSink sink(context, m_clock, m_deliver);
    walker.run(sink);
    // The last rows seldom fill a batch or come due, so they are posted here; after a cancel they
    // are dropped.
    if (!context.cancelled())
        sink.post();
    m_foldersRead = walker.foldersRead();
}

} // namespace tq::find
