/*
 * Keeps finished operations on two stacks, one to undo and one to redo, with the newest at the
 * back. A step is taken out for its replay and handed back in two parts, each going to its own
 * stack. While it is out a flag shuts both stacks, so a take that gave a step needs its matching
 * end call before another can succeed.
 */
#include "undo/UndoJournal.h"

#include "platform/Failure.h"
#include "platform/Files.h"

namespace tq {

// A missing file matches nothing, not even another missing one, so a default stamp never passes.
bool FileStamp::matches(const FileStamp& now) const {
    if (!exists || !now.exists || folder != now.folder)
        return false;
    return folder || (size == now.size && secs == now.secs && nsecs == now.nsecs);
}

FileStamp stampOf(platform::Files& files, const QString& path) {
    FileStamp stamp;
    try {
        const platform::FileEntry entry = files.stat(path);
        stamp.exists = true;
        stamp.folder = entry.isFolder();
        stamp.size = entry.size;
        stamp.secs = entry.lastWriteSecs;
        stamp.nsecs = entry.lastWriteNsecs;
    } catch (const platform::Failure&) {
        // Nothing there (or nothing that can be asked): no stamp.
    }
    return stamp;
}

void UndoJournal::record(UndoStep step) {
    if (step.items.empty())
        return;
    m_redo.clear();
    push(m_undo, std::move(step));
    changed();
}

std::optional<UndoStep> UndoJournal::takeUndo() {
    if (!canUndo())
        return std::nullopt;
    UndoStep step = std::move(m_undo.back());
    m_undo.pop_back();
    m_replaying = true;
    // The flag is already set here, so a listener that asks canUndo() or canRedo() gets false from
    // both.
    changed();
    return step;
}

std::optional<UndoStep> UndoJournal::takeRedo() {
    if (!canRedo())
        return std::nullopt;
    UndoStep step = std::move(m_redo.back());
    m_redo.pop_back();
    m_replaying = true;
    changed();
    return step;
}

// When a cancel leaves two of five items undone, three return to m_undo and two go to m_redo, as
// separate steps.
void UndoJournal::endUndo(UndoStep notReached, UndoStep undone) {
    m_replaying = false;
    if (!notReached.items.empty())
        push(m_undo, std::move(notReached));
    if (!undone.items.empty())
        push(m_redo, std::move(undone));
    changed();
}

void UndoJournal::endRedo(UndoStep notReached, UndoStep redone) {
    m_replaying = false;
    if (!notReached.items.empty())
        push(m_redo, std::move(notReached));
    if (!redone.items.empty())
        push(m_undo, std::move(redone));
    changed();
}

void UndoJournal::push(std::deque<UndoStep>& stack, UndoStep step) {
    stack.push_back(std::move(step));
    // The oldest go first: an undo reaches back over the last operations only.
    while (stack.size() > MaxSteps)
        stack.pop_front();
}

void UndoJournal::changed() {
    if (m_changed)
        m_changed();
}

} // namespace tq
