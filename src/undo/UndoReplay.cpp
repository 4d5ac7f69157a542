/*
 * Stamps the items of a finished operation and later replays them on the disk, backwards or
 * forwards. A Replayer lives for one run and picks a helper by the step's kind: sending to the
 * Recycle Bin, taking back from it, moving, or handling the folder directly. Checks come before
 * the action, and an item that went through is stamped again for the opposite replay. Items met
 * after a cancel are set aside unchanged, while refusals and caught failures become lines of text.
 * The journal itself is not touched here.
 */
#include "undo/UndoReplay.h"

#include "common/Helpers.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Shell.h"

#include <QCoreApplication>

#include <algorithm>

namespace tq {

namespace {

using platform::Failure;
using Kind = UndoStep::Kind;

// Replays one step's items, collecting what it did and what it could not.
class Replayer {
public:
    Replayer(Kind kind, platform::Files& files, platform::Shell& shell,
             platform::WorkProgress* progress)
        : m_files(files), m_shell(shell), m_progress(progress) {
        // Both parts keep the step's kind, so an undone Move is again a Move, which redo can run
        // from `from` to `to`.
        m_out.done.kind = kind;
        m_out.rest.kind = kind;
    }

    void undo(const UndoStep& step);
    void redo(const UndoStep& step);
    Replay result() { return std::move(m_out); }

private:
    // Also files the item under rest when it answers true, so it is asked once per item and before
    // the other checks. Without a progress object nothing counts as cancelled.
    bool cancelled(const UndoItem& item) {
        if (!m_progress || !m_progress->cancelled())
            return false;
        m_out.rest.items.push_back(item);
        return true;
    }
    void problem(const QString& line) { m_out.problems << line; }
    // Whether what `path` names is still what the step left there; says why not.
    bool unchanged(const UndoItem& item, const QString& path, const QString& shownAs) {
        const FileStamp now = stampOf(m_files, path);
        if (!now.exists)
            problem(QCoreApplication::translate("UndoReplay", "%1 is not there any more.")
                        .arg(shownAs));
        else if (!item.stamp.matches(now))
            problem(QCoreApplication::translate("UndoReplay",
                                                "%1 has changed since, so it is left as it is.")
                        .arg(shownAs));
        return now.exists && item.stamp.matches(now);
    }
    bool inBin(const QString& binItem, const QString& shownAs) {
        if (m_files.exists(binItem))
            return true;
        problem(QCoreApplication::translate("UndoReplay", "%1 is not in the Recycle Bin any more.")
                    .arg(shownAs));
        return false;
    }
    // Undo replaces nothing: a place taken meanwhile stays as it is.
    bool free(const QString& what, const QString& place) {
        if (!m_files.exists(place))
            return true;
        if (what == place)
            problem(QCoreApplication::translate(
                        "UndoReplay",
                        "%1 cannot be put back: another file or folder has that name now.")
                        .arg(what));
        else
            problem(
                QCoreApplication::translate("UndoReplay", "%1 cannot be put back: %2 exists now.")
                    .arg(what, place));
        return false;
    }
    void failed(const QString& what, const Failure& failure) {
        problem(
            QCoreApplication::translate("UndoReplay", "%1: %2.").arg(what, failure.description));
    }
    // The stamp is replaced by one of the path as the replay left it, which is what unchanged()
    // compares when the item goes the other way.
    void done(UndoItem item, const QString& stampPath) {
        item.stamp = stampOf(m_files, stampPath);
        m_out.done.items.push_back(std::move(item));
    }
    // Sends each item's `path` to the Recycle Bin at once; `keep` stores where it went.
    void toBin(std::vector<UndoItem> items, QString UndoItem::*path, QString UndoItem::*keep);
    // Makes `folder` and the folders above it that went meanwhile (a move emptied them).
    void makeFolders(const QString& folder) {
        if (folder.isEmpty() || m_files.exists(folder))
            return;
        makeFolders(parentFolderOf(folder));
        m_files.createFolder(folder.endsWith(u'\\') ? folder.chopped(1) : folder);
    }
    // Moves an item from one of its paths to the other, its folder made again where it went.
    void move(const UndoItem& item, const QString& from, const QString& to);
    void takeBack(const UndoItem& item, const QString& binItem, const QString& place);

    platform::Files& m_files;
    platform::Shell& m_shell;
    platform::WorkProgress* m_progress;
    Replay m_out;
};

// The member pointers let one routine serve both directions: undoing a copy sends `to` and keeps
// the new place in `bin`, redoing a deletion sends `from` and keeps it in `to`. Items that pass
// the checks go in a single shell operation, whose list of changes tells where they went.
void Replayer::toBin(std::vector<UndoItem> items, QString UndoItem::*path,
                     QString UndoItem::*keep) {
    std::vector<UndoItem> going;
    for (UndoItem& item : items)
        if (!cancelled(item) && unchanged(item, item.*path, item.*path))
            going.push_back(std::move(item));
    if (going.empty())
        return;
    // The user said yes to this once already: the shell asks only where no bin takes a file.
    platform::FileOperation op;
    op.operation = platform::fo::Delete;
    for (const UndoItem& item : going)
        op.from << item.*path;
    op.flags = platform::fof::AllowUndo | platform::fof::NoConfirmation;
    m_shell.fileOperation(op, m_progress);
    for (UndoItem& item : going) {
        const auto change = std::find_if(op.done.begin(), op.done.end(),
                                         [&](const auto& c) { return c.from == item.*path; });
        if (change != op.done.end()) {
            item.*keep = change->to;
            done(item, change->to);
        } else if (m_files.exists(item.*path)) {
            problem(QCoreApplication::translate("UndoReplay", "%1 was not sent to the Recycle Bin.")
                        .arg(item.*path));
        }
    }
}

void Replayer::move(const UndoItem& item, const QString& from, const QString& to) {
    // The checks stop at the first that fails, so an item gets at most one line from them, and the
    // target is looked at only once the source has proved unchanged.
    if (cancelled(item) || !unchanged(item, from, from) || !free(from, to))
        return;
    try {
        makeFolders(parentFolderOf(to));
        if (!m_files.moveFile(from, to, m_progress))
            m_out.rest.items.push_back(item); // cancelled half-way: the source is whole
        else
            done(item, to);
    } catch (const Failure& failure) {
        failed(from, failure);
    }
}

void Replayer::takeBack(const UndoItem& item, const QString& binItem, const QString& place) {
    // The bin is asked first so that a missing item gets the message about the bin, not the
    // general one from unchanged(). Messages name the place the item returns to, not its path in
    // the bin.
    if (cancelled(item) || !inBin(binItem, place) || !unchanged(item, binItem, place) ||
        !free(place, place))
        return;
    try {
        // Something may take the place after free() looked, so the shell is told to refuse a
        // conflict too.
        m_shell.restoreFromBin(binItem, platform::BinConflict::Refuse);
        done(item, place);
    } catch (const Failure& failure) {
        failed(place, failure);
    }
}

void Replayer::undo(const UndoStep& step) {
    // Items 1, 2, 3 go as 3, 2, 1, so one that depends on an earlier item is undone before it.
    std::vector<UndoItem> items(step.items.rbegin(), step.items.rend());
    switch (step.kind) {
    case Kind::Trash:
        for (const UndoItem& item : items)
            takeBack(item, item.to, item.from);
        return;
    case Kind::Move:
        for (const UndoItem& item : items)
            move(item, item.to, item.from);
        return;
    case Kind::Copy:
        toBin(std::move(items), &UndoItem::to, &UndoItem::bin);
        return;
    case Kind::NewFolder:
        for (const UndoItem& item : items) {
            if (cancelled(item) || !unchanged(item, item.to, item.to))
                continue;
            try {
                // Only the folder as it was made goes: one that holds something stays.
                platform::FileEntry entry;
                // One entry is enough to know that the folder holds something, so the listing is
                // not read further.
                if (m_files.findFirst(item.to, platform::FindDetail::NamesAndKinds)->next(entry)) {
                    problem(QCoreApplication::translate("UndoReplay",
                                                        "%1 is not removed: it is no longer empty.")
                                .arg(item.to));
                    continue;
                }
                m_files.removeFolder(item.to);
                // The folder is gone by now, so this stamp has exists = false.
                done(item, item.to);
            } catch (const Failure& failure) {
                failed(item.to, failure);
            }
        }
        return;
    }
}

void Replayer::redo(const UndoStep& step) {
    switch (step.kind) {
    case Kind::Trash:
        // The item may land elsewhere in the bin this time, so `to` is overwritten with the new
        // place for the next undo.
        toBin(step.items, &UndoItem::from, &UndoItem::to);
        return;
    case Kind::Move:
        for (const UndoItem& item : step.items)
            move(item, item.from, item.to);
        return;
    case Kind::Copy:
        for (const UndoItem& item : step.items)
            takeBack(item, item.bin, item.to);
        return;
    case Kind::NewFolder:
        for (const UndoItem& item : step.items) {
            // Asks free() and not unchanged(), which would refuse the item: the stamp of a removed
            // folder matches nothing.
            if (cancelled(item) || !free(item.to, item.to))
                continue;
            try {
                m_files.createFolder(item.to);
                done(item, item.to);
            } catch (const Failure& failure) {
                failed(item.to, failure);
            }
        }
        return;
    }
}

} // namespace

// The stamp is of `to` for each kind, because that is the path undo checks first: after a move
// from C:\a.txt to C:\b.txt it describes C:\b.txt. `bin` starts empty and is filled when a copy is
// undone.
UndoStep recordedStep(UndoStep::Kind kind, platform::Files& files,
                      const std::vector<platform::PathChange>& changes) {
    UndoStep step;
    step.kind = kind;
    for (const platform::PathChange& change : changes)
        step.items.push_back({change.from, change.to, QString(), stampOf(files, change.to)});
    return step;
}

// A new folder has no earlier place, so `from` is empty and the folder is `to`, the path both
// replays use.
UndoStep newFolderStep(platform::Files& files, const QString& folder) {
    return recordedStep(Kind::NewFolder, files, {{QString(), folder}});
}

Replay undoStep(const UndoStep& step, platform::Files& files, platform::Shell& shell,
                platform::WorkProgress* progress) {
    Replayer replayer(step.kind, files, shell, progress);
    replayer.undo(step);
    return replayer.result();
}

Replay redoStep(const UndoStep& step, platform::Files& files, platform::Shell& shell,
                platform::WorkProgress* progress) {
    Replayer replayer(step.kind, files, shell, progress);
    replayer.redo(step);
    return replayer.result();
}

} // namespace tq
