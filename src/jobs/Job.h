#pragma once

#include "platform/Ui.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace tq::jobs {

// How far a job has come: a snapshot the window samples on a timer.
struct JobProgress {
    JobProgress() = default;
    JobProgress(int64_t done, int64_t total, QString current, int64_t itemsDone = 0,
                int64_t itemsTotal = 0)
        : done(done), total(total), current(std::move(current)), itemsDone(itemsDone),
          itemsTotal(itemsTotal) {}

    int64_t done = 0;
    int64_t total = 0; // 0: not known (the progress bar just shows that work goes on)
    QString current;   // the item being worked on, as the user knows it ("C:\Data\a.txt")
    // For work on files whose `done` and `total` count bytes: the files done and to do, which
    // the progress dialog shows with the speed and the time left. 0: not counted.
    int64_t itemsDone = 0;
    int64_t itemsTotal = 0;

    bool operator==(const JobProgress&) const = default;
};

// Thrown by JobContext::throwIfCancelled() to leave deep work at once; the runner reports the
// job as cancelled.
struct JobCancelled {};

// What a running job sees of the program. Called from the job's own (worker) thread only.
class JobContext {
public:
    virtual ~JobContext() = default;

    // True once the user (or the window closing) asked the job to stop. Cheap: check it between
    // items and return (or throwIfCancelled()) soon after it turns true.
    virtual bool cancelled() const = 0;
    void throwIfCancelled() const {
        if (cancelled())
            throw JobCancelled{};
    }

    // Records how far the job has come. Cheap (stores a snapshot; nothing is sent to the window),
    // but a job still reports in batches rather than once per byte.
    virtual void progress(int64_t done, int64_t total, const QString& current) = 0;
    // As progress(), with the whole snapshot (the files counted as well).
    virtual void report(const JobProgress& progress) = 0;

    // A message box, as platform::Ui::messageBox, shown on the window's thread while the job
    // waits for the answer. A job cancelled while it waits gets MsgResult::Cancel (whatever the
    // buttons), so check cancelled() after asking.
    platform::MsgResult ask(const QString& text, const QString& title = QString(),
                            platform::MsgButtons buttons = platform::MsgButtons::OkOnly,
                            platform::MsgIcon icon = platform::MsgIcon::None,
                            platform::MsgDefault defaultButton = platform::MsgDefault::Button1) {
        return askMessage(text, title, buttons, icon, defaultButton);
    }
    // An input box, as platform::Ui::inputBox: the text typed, or nullopt when the user cancelled
    // (or the job was cancelled while it waited).
    std::optional<QString> askText(const QString& prompt, const QString& title = QString(),
                                   const QString& defaultText = QString(),
                                   platform::InputEcho echo = platform::InputEcho::Normal) {
        return askInput(prompt, title, defaultText, echo);
    }

    // A choice box, as platform::Ui::choiceBox, shown on the window's thread while the job
    // waits; a job cancelled while it waits gets the answer -1.
    platform::ChoiceAnswer askChoice(const platform::ChoiceQuestion& question) {
        return askChoiceBox(question);
    }

    // Runs `fn` on the window's thread, after everything posted before it and before the job's
    // completion handler; the job does not wait for it. `fn` must not refer to the job's stack.
    virtual void post(std::function<void()> fn) = 0;

protected:
    virtual platform::MsgResult askMessage(const QString& text, const QString& title,
                                           platform::MsgButtons buttons, platform::MsgIcon icon,
                                           platform::MsgDefault defaultButton) = 0;
    virtual std::optional<QString> askInput(const QString& prompt, const QString& title,
                                            const QString& defaultText,
                                            platform::InputEcho echo) = 0;
    virtual platform::ChoiceAnswer askChoiceBox(const platform::ChoiceQuestion& question) = 0;
};

// A unit of long work (delete, move, zip, find, count, decode). run() runs on a worker thread:
// it may use the platform's Files, Drives and Registry, never widgets or the Ui service (it asks
// through the context). It fails by throwing platform::Failure; it may return early when
// cancelled. The runner owns the job until its completion handler has run, so the handler may
// read the job's results.
class Job {
public:
    explicit Job(QString title) : m_title(std::move(title)) {}
    virtual ~Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // What the progress dialog's caption says.
    const QString& title() const { return m_title; }

    virtual void run(JobContext& context) = 0;

private:
    QString m_title;
};

} // namespace tq::jobs
