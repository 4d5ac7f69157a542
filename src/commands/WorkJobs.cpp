#include "commands/WorkJobs.h"

#include "common/ErrorReporting.h"
#include "common/FileManagerContext.h"
#include "platform/Platform.h"

namespace tq {

namespace {

// Work run on the window's thread: nothing cancels it, questions go straight to the Ui.
class DirectProgress : public platform::WorkProgress {
public:
    explicit DirectProgress(platform::Ui& ui) : m_ui(ui) {}
    bool cancelled() override { return false; }
    void progress(int64_t, int64_t, const QString&) override {}
    platform::MsgResult ask(const QString& text, const QString& title, platform::MsgButtons buttons,
                            platform::MsgIcon icon) override {
        return m_ui.messageBox(text, title, buttons, icon);
    }

private:
    platform::Ui& m_ui;
};

} // namespace

void runWork(FileManagerContext& window, const QString&,
             std::function<void(platform::WorkProgress&)> work,
             std::function<void(const WorkOutcome&)> done) {
    DirectProgress progress(window.platform().ui());
    WorkOutcome outcome;
    try {
        work(progress);
    } catch (...) {
        outcome.failure = failureOf(std::current_exception());
    }
    if (done)
        done(outcome);
}

} // namespace tq
