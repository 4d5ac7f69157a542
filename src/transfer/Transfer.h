#pragma once

#include "jobs/JobHandle.h"
#include "platform/Failure.h"
#include "undo/UndoJournal.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tq::platform {
class FileTransfer;
}
namespace tq::jobs {
class JobRunner;
}

namespace tq::transfer {

enum class TransferKind { Copy, Move };

// What to copy or move where, as the window names files.
struct TransferRequest {
    TransferRequest() = default;
    TransferRequest(TransferKind kind, QStringList sources, QString targetFolder,
                    QString title = QString())
        : kind(kind), sources(std::move(sources)), targetFolder(std::move(targetFolder)),
          title(std::move(title)) {}

    TransferKind kind = TransferKind::Copy;
    // Files and folders by their full paths ("C:\Data\a.txt", a folder with or without its
    // trailing backslash), in the order they are to be done.
    QStringList sources;
    // The folder each source goes into under its own name ("D:\Backup\", with or without the
    // trailing backslash).
    QString targetFolder;
    // The caption of the progress dialog; empty: "Copying" or "Moving".
    QString title;
};

// How one source (or, inside a merged folder, one of its entries) ended.
enum class ItemState {
    Done,    // all of it is at `target` (moved: nothing is left at `source`)
    Partly,  // a folder made (or merged) at `target` of which some entries were skipped or
             // failed, or inside which the transfer was cancelled: `target` holds what got
             // there (see `parts` when merged); moved: the rest is still under `source`
    Skipped, // the user chose Skip (a conflict), or a move onto itself: nothing was done
    Failed,  // a failure the user skipped past: `failure` says which. Nothing was made, except
             // for a move whose copy got to `target` (set) while its source could not be
             // removed: then both are there
    NotDone  // the transfer was cancelled (or ended by a failure) before it was done: nothing
             // of it was made, `target` is empty
};

// What became of one source.
struct TransferredItem {
    QString source; // as requested (a folder without its trailing backslash)
    // Its full path now (a numbered name, "a (2).txt", when the user chose Keep both); empty
    // when Skipped, Failed before anything was made, or NotDone. A folder without backslash.
    QString target;
    ItemState state = ItemState::NotDone;
    // A folder copied or moved onto a folder of the same name that was there before: `target`
    // held entries of its own, and `parts` says what became of each of the source's entries
    // (recursively, in the same form). Empty unless merged.
    bool merged = false;
    std::vector<TransferredItem> parts;
    // A file or link of the same name at `target` was replaced (it is gone for good).
    bool replaced = false;
    std::optional<platform::Failure> failure; // Failed: what failed
};

// How a whole transfer ended, handed to its completion on the window's thread.
struct TransferReport {
    TransferKind kind = TransferKind::Copy;
    QString targetFolder; // as requested
    // One per source, in the request's order (also when cancelled: what was done is listed).
    std::vector<TransferredItem> items;
    bool cancelled = false; // the user (or the window closing) cancelled it
    // A failure that ended the whole transfer (not a per-file one the user skipped): the
    // target folder missing, a folder copied into itself (refused before anything is done).
    std::optional<platform::Failure> failure;
};

// A transfer started with Transfers::start, as its starter holds it. Copies share the
// transfer; an empty one does nothing.
class TransferHandle {
public:
    TransferHandle() = default;

    bool isValid() const { return m_state != nullptr; }
    // Asks the transfer to stop (a queued one never starts); its completion reports it as
    // cancelled. The file being copied is abandoned: no part of it stays under its name.
    void cancel() const;
    // Holds the transfer between two chunks of data until resume() (or cancel()).
    void pause() const;
    void resume() const;
    bool isPaused() const;
    // True once the completion has run.
    bool isFinished() const;
    // The job on the runner; empty while the transfer waits in the queue.
    jobs::JobHandle job() const;

    bool operator==(const TransferHandle&) const = default;

    struct State; // shared with the transfer's job
private:
    friend class Transfers;
    explicit TransferHandle(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    std::shared_ptr<State> m_state;
};

// The copies and moves of one window: each request is one job on the window's job runner,
// with its progress dialog (bytes and files done, the current file, speed, time left; Pause,
// Resume and Cancel). Requests between the same two volumes (by drive letter, either way) run
// one after another, in the order started; others run side by side. The engine:
// - a move within one volume renames; across volumes it copies each file (flushed to the
//   disk), then removes its source, and removes a folder once all its entries have gone;
// - each file is written under a hidden temporary name in its target folder and renamed into
//   place when complete: a cancel, a full disk or a kill leaves the source whole and no part
//   of a file under a real name; links are copied as links, holes stay holes, permissions,
//   times and extended attributes follow (platform::FileTransfer::copyFile);
// - files of the request that are one file under several names (hard links) arrive as one
//   file again: each later name is linked to the copy made of the first one that arrived, and
//   copied where no link can be made; a name whose others are not in the request is a file of
//   its own;
// - a name that is taken asks "Replace", "Skip" or "Keep both" (a numbered name, "a (2).txt"),
//   with "Do this for all" (files and folders remember their answers apart); Replace on a
//   folder merges the two, asking again only for the files inside that are taken; copying
//   onto itself (same folder) keeps both without asking, moving onto itself skips;
// - copying or moving a folder into itself (or below) is refused before anything is done;
// - a file that fails asks "Skip", "Retry" or "Cancel" (Skip with "Do this for all").
// Lives on the window's thread; start() and the handles are used there only.
class Transfers {
public:
    using Completion = std::function<void(const TransferReport&)>;

    Transfers(jobs::JobRunner& runner, platform::FileTransfer& files);
    ~Transfers();
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;

    // Starts (or queues) `request`; `done` runs on the window's thread when it has ended
    // (succeeded, cancelled or failed), after every question it asked, with what became of each
    // source. Also when cancelled while queued (nothing done); never after the runner shut
    // down or this object went.
    TransferHandle start(TransferRequest request, Completion done = {});

    // Transfers started and not finished (queued ones included).
    int activeCount() const;

    // What the window keeps of every transfer that ran (for Undo): `take` runs in the
    // transfer's job once its work has ended, off the window's thread, so it may look at the
    // files (a volume that stops answering holds the job, never the window); `keep` gets what
    // it made on the window's thread, just before the transfer's own completion. One pair;
    // none at first.
    using Take = std::function<UndoStep(const TransferReport&)>;
    using Keep = std::function<void(UndoStep)>;
    void onEachFinished(Take take, Keep keep) {
        m_take = std::move(take);
        m_keep = std::move(keep);
    }

private:
    struct Pending;
    using Lane = std::pair<QChar, QChar>;
    static Lane laneOf(const TransferRequest& request);
    void launch(const std::shared_ptr<Pending>& pending);
    void finished(const Lane& lane);

    jobs::JobRunner& m_runner;
    platform::FileTransfer& m_files;
    // Per lane: the transfer running (front) and those waiting behind it.
    std::map<Lane, std::deque<std::shared_ptr<Pending>>> m_lanes;
    Take m_take;
    Keep m_keep;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tq::transfer
