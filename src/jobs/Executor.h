#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace tq::jobs {

// What a call reaches on its volume. Facts (label, serial, space) wait only behind facts: a slow
// folder read on a volume is no reason for its label to wait. Ahead is work done before it is
// needed (looking up what a listing will want): its caller does not wait for it at all.
enum class CallKind { Contents, Facts, Ahead };

// Abandons its call when told to (another node selected, Esc): the answer is then dropped, and a
// call still waiting for its volume's worker is never made. Copies share the call.
class Ticket {
public:
    void abandon();
    // Started and neither handled nor abandoned.
    bool pending() const;

    struct State; // shared with the call on its way (internal)

private:
    friend class ThreadExecutor;
    friend class InlineExecutor;
    std::shared_ptr<State> m_state;
};

// One call that may block on a volume (a stalled network share, a dying stick). `work` runs on a
// worker thread: it must not touch widgets, and what it uses must outlive it (a parked worker may
// return at any time). `done` runs on the caller's thread, once `work` has returned.
struct Call {
    QString volume; // "C:" (Executor::volumeOf); empty: a worker of its own
    std::function<void()> work;
    std::function<void()> done;
    CallKind kind = CallKind::Contents;
    Ticket* ticket = nullptr;
};

// Where the answers of one caller (a tree, a folder list, a dialog's list box) arrive: on the
// thread that made it, while it lives. Answers still on their way when it goes are dropped, and
// calls of it still waiting for a worker are never made.
class Caller {
public:
    Caller();
    ~Caller();
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;

    struct Mailbox {
        std::mutex mutex;
        QObject* receiver = nullptr; // cleared when the caller goes
    };
    const std::shared_ptr<Mailbox>& mailbox() const { return m_mailbox; }

private:
    QObject m_receiver;
    std::shared_ptr<Mailbox> m_mailbox;
};

// The one way the program makes calls that can block on a volume: listing a folder, expanding a
// node, a drive's label and space, a zip's directory, a file's properties, a picture.
//
// The caller's `done` runs either before run() returns, when the volume answers within a short
// moment (so a fast volume looks exactly as if the call were made on the caller's thread), or
// later, as an event on the caller's thread, unless the call was abandoned or the caller is gone
// by then. How long that moment is belongs to the executor.
//
// Calls on one volume share at most MaxWorkersPerVolume workers; further calls wait for one of
// them, in turn. A cap rather than one queue per volume: a dead share parks two threads however
// often it is asked, while one slow read on a live volume (a huge folder) does not hold up the
// next read there. A worker stuck in the kernel is abandoned, never joined.
class Executor {
public:
    static constexpr int MaxWorkersPerVolume = 2;

    virtual ~Executor() = default;

    // True when `done` has run before this returns.
    bool run(Caller& caller, Call call);
    // Starts every call at once and waits for them together: those answered within the moment
    // are handled, in the calls' order, before this returns (their count).
    virtual int runAll(Caller& caller, std::vector<Call> calls) = 0;

    // The volume of a Windows path ("C:" for "c:\Data"), or "" for other names.
    static QString volumeOf(const QString& path);
};

} // namespace tq::jobs
