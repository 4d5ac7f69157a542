#pragma once

#include "transfer/TransferJob.h"
#include "transfer/TransferState.h"

namespace tq::transfer {

// The copy of one file as the engine watches it: the bytes go to the totals, a pause holds it
// between chunks, a cancel stops it.
class TransferJob::Watch : public platform::CopyWatch {
public:
    // A watch on the pool's threads (`reports` false) only stops and pauses: the bytes are
    // counted when the pool's batch is done.
    Watch(TransferJob& job, const QString& current, bool reports = true)
        : m_job(job), m_current(current), m_reports(reports) {}
    bool stop() override {
        m_job.m_state->waitWhilePaused([this] { return m_job.m_context->cancelled(); });
        return m_job.m_state->cancelled || m_job.m_context->cancelled();
    }
    void copied(int64_t bytes) override {
        if (!m_reports)
            return;
        m_job.m_bytesDone += bytes;
        m_job.report(m_current);
    }

private:
    TransferJob& m_job;
    const QString& m_current;
    bool m_reports;
};

} // namespace tq::transfer
