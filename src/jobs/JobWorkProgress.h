#pragma once

#include "jobs/Job.h"
#include "platform/WorkProgress.h"

namespace tq::jobs {

// Hands a job's context to platform work that reports through platform::WorkProgress (moving
// across volumes, deleting for good, emptying the bin): its progress, questions and Cancel are
// the job's.
class JobWorkProgress : public platform::WorkProgress {
public:
    explicit JobWorkProgress(JobContext& context) : m_context(context) {}

    bool cancelled() override { return m_context.cancelled(); }
    void progress(int64_t done, int64_t total, const QString& current) override {
        m_context.progress(done, total, current);
    }
    platform::MsgResult
    ask(const QString& text, const QString& title, platform::MsgButtons buttons,
        platform::MsgIcon icon,
        platform::MsgDefault defaultButton = platform::MsgDefault::Button1) override {
        return m_context.ask(text, title, buttons, icon, defaultButton);
    }

private:
    JobContext& m_context;
};

} // namespace tq::jobs
