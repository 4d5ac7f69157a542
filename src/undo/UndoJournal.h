#pragma once

#include <QString>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tq {

namespace platform {
class Files;
}

// What a file or folder looked like just after an operation touched it: an undo that finds it
// otherwise refuses to act on it, since someone changed it since.
struct FileStamp {
    bool exists = false;
    bool folder = false;
    int64_t size = 0;
    int64_t secs = 0;
    int32_t nsecs = 0;

    // The same file as far as undo can tell: a folder by its kind alone (its time moves with
    // what it holds), a file by its size and time of last write.
    bool matches(const FileStamp& now) const;
};

// The stamp of `path` now (exists = false when it names nothing).
FileStamp stampOf(platform::Files& files, const QString& path);

// One file or folder of an operation, as program paths.
struct UndoItem {
    QString from; // before: a deleted item's place, a move's source, a copy's original
    QString to;   // after: its item in the Recycle Bin, a move's target, the copy, the new folder
    QString bin;  // an undone copy's item in the Recycle Bin, from which a redo takes it back
    FileStamp stamp; // of the path the next undo or redo acts on
};

// One operation of the user's, as undo replays it.
struct UndoStep {
    enum class Kind {
        Trash,     // sent to the Recycle Bin: undo puts them back, redo sends them again
        Move,      // moved or renamed: undo moves them back
        Copy,      // copied: undo sends the copies to the Recycle Bin, redo takes them back out
        NewFolder, // made: undo removes it while it is empty, redo makes it again
    };
    Kind kind = Kind::Move;
    std::vector<UndoItem> items;
};

// The file operations of this run that can be undone, newest last, and those undone that can
// be done again. Recording a new operation forgets what could be redone. Used on the window's
// thread only; the replays themselves (UndoReplay.h) run where the caller likes.
class UndoJournal {
public:
    static constexpr size_t MaxSteps = 100;

    // Records an operation that was done; one without items is not recorded.
    void record(UndoStep step);

    // Whether there is something to undo (redo) and no replay is on its way.
    bool canUndo() const { return !m_replaying && !m_undo.empty(); }
    bool canRedo() const { return !m_replaying && !m_redo.empty(); }
    // Takes out the newest operation to undo (redo) for its replay; nullopt when canUndo()
    // (canRedo()) is false. Nothing more is taken until endUndo (endRedo): one replay at a time,
    // as the next may need what this one puts back.
    std::optional<UndoStep> takeUndo();
    std::optional<UndoStep> takeRedo();
    // Ends the replay: what it did not reach (cancelled) stays to undo (redo), what it undid
    // can be redone (what it redid undone again). Steps without items are dropped.
    void endUndo(UndoStep notReached, UndoStep undone);
    void endRedo(UndoStep notReached, UndoStep redone);

    // Called after every change of what can be undone or redone.
    void onChanged(std::function<void()> listener) { m_changed = std::move(listener); }

private:
    void push(std::deque<UndoStep>& stack, UndoStep step);
    void changed();

    std::deque<UndoStep> m_undo;
    std::deque<UndoStep> m_redo;
    std::function<void()> m_changed;
    bool m_replaying = false;
};

} // namespace tq
