#pragma once

#include <QDeadlineTimer>
#include <QObject>

#include <functional>
#include <memory>

namespace tq {

// Runs calls that may block on a volume (a stalled network share, a dying stick) away from the
// window's thread, each on a thread of its own: a volume that never answers parks only that
// thread in the kernel, and neither the window nor its closing waits for it.
//
// The caller waits for the answer until a deadline (a moment): an answer that comes in time is
// handled before run() returns, exactly as if the call had been made inline, so fast volumes
// keep the order of events. A later answer is handled on the thread that made this object, in a
// later turn of its event loop, unless the call was abandoned or this object is gone by then.
// Inline (tests over fake volumes that must outlive every call) runs both steps at once.
class VolumeCalls : public QObject {
public:
    // Abandons its call when told to (another node selected, Esc); the answer is then dropped.
    class Ticket {
    public:
        Ticket() = default;
        void abandon();
        bool pending() const;

    private:
        friend class VolumeCalls;
        struct State;
        std::shared_ptr<State> m_state;
    };

    explicit VolumeCalls(QObject* parent = nullptr);
    ~VolumeCalls() override;

    // `work` runs on a worker thread (it must not touch widgets, and what it uses must outlive
    // it: a parked thread may return at any time); `done` runs on this object's thread. True when
    // `done` has run before run() returns.
    bool run(std::function<void()> work, std::function<void()> done,
             QDeadlineTimer patience = QDeadlineTimer(0), Ticket* ticket = nullptr);

    // For tests whose fake volumes go away: blocks until every worker thread has ended.
    static void waitUntilNoneRunning();

    void setRunInline(bool runInline) { m_inline = runInline; }
    bool runsInline() const { return m_inline; }

private:
    struct Mailbox;

    std::shared_ptr<Mailbox> m_mailbox;
    bool m_inline = false;
};

} // namespace tq
