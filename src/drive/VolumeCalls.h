#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace tq {

// Runs calls that may block on a volume (a stalled network share, a dying stick) away from the
// window's thread: a volume that never answers parks only a worker thread in the kernel, and
// neither the window nor its closing waits for it.
//
// The caller waits for the answer until a deadline (a moment): an answer that comes in time is
// handled before run() returns, exactly as if the call had been made inline, so fast volumes
// keep the order of events. A later answer is handled on the thread that made this object, in a
// later turn of its event loop, unless the call was abandoned or this object is gone by then.
// Inline (tests over fake volumes that must outlive every call) runs both steps at once.
//
// Calls on one volume (named by its drive, "C:") share at most MaxWorkersPerVolume workers;
// further calls wait for one of them, in turn (a waiting call that is abandoned, or whose
// VolumeCalls is gone, is never made). A cap rather than one queue per volume: a dead
// share then parks two threads however often it is asked, while one slow read on a live volume
// (a huge folder) does not hold up the next read there. The name may also tell kinds of calls
// apart: VolumeFacts keeps a volume's facts (statfs) apart from its folders.
class VolumeCalls : public QObject {
public:
    // Abandons its call when told to (another node selected, Esc); the answer is then dropped,
    // and a call still waiting for its volume's worker is never made.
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

    // One call of runAll().
    struct Request {
        QString volume;
        std::function<void()> work;
        std::function<void()> done;
        Ticket* ticket = nullptr;
    };

    static constexpr int MaxWorkersPerVolume = 2;

    explicit VolumeCalls(QObject* parent = nullptr);
    ~VolumeCalls() override;

    // `work` runs on a worker thread (it must not touch widgets, and what it uses must outlive
    // it: a parked thread may return at any time); `done` runs on this object's thread. True when
    // `done` has run before run() returns. Without a volume the call gets a worker of its own.
    bool run(std::function<void()> work, std::function<void()> done,
             QDeadlineTimer patience = QDeadlineTimer(0), Ticket* ticket = nullptr);
    bool run(const QString& volume, std::function<void()> work, std::function<void()> done,
             QDeadlineTimer patience = QDeadlineTimer(0), Ticket* ticket = nullptr);
    // Starts every request at once and waits for them together until `patience`: the ones
    // answered by then are handled in the requests' order before this returns (their count).
    int runAll(std::vector<Request> requests, QDeadlineTimer patience);

    // The volume of a Windows path ("C:" for "c:\Data"), or "" for other names.
    static QString volumeOf(const QString& path);

    // For tests whose fake volumes go away: blocks until every worker thread has ended.
    static void waitUntilNoneRunning();
    // The worker threads alive now (tests).
    static int workersRunning();

    void setRunInline(bool runInline) { m_inline = runInline; }
    bool runsInline() const { return m_inline; }

    struct Call; // one call on its way (internal)

private:
    struct Mailbox;

    std::shared_ptr<Call> start(const QString& volume, std::function<void()> work,
                                std::function<void()> done, Ticket* ticket);
    static bool awaitCall(Call& call, QDeadlineTimer patience);

    std::shared_ptr<Mailbox> m_mailbox;
    bool m_inline = false;
};

} // namespace tq
