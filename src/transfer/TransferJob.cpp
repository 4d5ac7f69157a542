/*
 * Copies or moves the requested sources into one target folder, with pausing, cancelling and
 * questions on the way. run() keeps the context and calls work(), which first reads the sources
 * into a tree of nodes for the totals and then hands them one by one to transfer(). That settles a
 * taken name and goes on to transferFile(), or to transferFolder(), which calls transfer() again
 * for the entries. Steps that may be retried run inside attempt(), which asks about a Failure,
 * while a cancel travels up as JobCancelled. The progress counters and m_report are shared by
 * these methods.
 */
#include "transfer/TransferJob.h"

#include "transfer/TransferPaths.h"
#include "transfer/TransferState.h"
#include "transfer/TransferWatch.h"

#include <QCoreApplication>

#include <algorithm>

namespace tq::transfer {

using platform::EntryKind;
using platform::EntryNode;
using platform::Failure;
using namespace transferpaths;

// The base class takes its title from request before request is moved from. m_report and
// m_questions read m_request, which is declared ahead of them and so is set by then.
TransferJob::TransferJob(TransferRequest request, platform::FileTransfer& files,
                         std::shared_ptr<TransferHandle::State> state)
    : Job(!request.title.isEmpty() ? request.title
          : request.kind == TransferKind::Move
              ? QCoreApplication::translate("TransferJob", "Moving")
              : QCoreApplication::translate("TransferJob", "Copying")),
      m_request(std::move(request)), m_files(files), m_state(std::move(state)),
      m_report(untouched(m_request)), m_questions(m_request.kind == TransferKind::Move),
      m_move(m_request.kind == TransferKind::Move) {}

TransferReport TransferJob::untouched(const TransferRequest& request) {
    TransferReport report;
    report.kind = request.kind;
    report.targetFolder = request.targetFolder;
    // One item per source, in the request's order: work() pairs items with nodes by index.
    for (const QString& source : request.sources)
        report.items.emplace_back().source = withoutBackslash(source);
    return report;
}

// Waits out a pause, then throws when either the handle's state or the job's context is cancelled.
// The wait is given the context's flag as well, so that it can take notice of that cancel.
void TransferJob::checkStop() {
    m_state->waitWhilePaused([this] { return m_context->cancelled(); });
    if (m_state->cancelled || m_context->cancelled())
        throw jobs::JobCancelled{};
}

void TransferJob::report(const QString& current) {
    // More files can be done than were counted, as a folder that could not be read at first is
    // missing from the total: 5 done of 4 counted is reported as 5 of 5.
    m_context->report(jobs::JobProgress(m_bytesDone, m_bytesTotal, current, m_filesDone,
                                        std::max(m_filesTotal, m_filesDone)));
}

void TransferJob::run(jobs::JobContext& context) {
    m_context = &context;
    // What it left is looked at here, also when it was cancelled or failed part way.
    try {
        work(context);
    } catch (...) {
        if (m_ended)
            m_ended(m_report);
        // Passed on unchanged, so that the caller of run() still sees the cancel or the failure.
        throw;
    }
    if (m_ended)
        m_ended(m_report);
}

void TransferJob::work(jobs::JobContext& context) {
    try {
        const QString folder = withoutBackslash(m_request.targetFolder);
        m_targetFolder = m_files.inspect(folder);
        if (!m_targetFolder.isFolder())
            throw Failure(platform::errors::PathNotFound,
                          platform::errorText(platform::errors::PathNotFound));
        // Read what is to go: a folder into itself is refused before anything is done.
        std::vector<Node> nodes;
        for (const TransferredItem& item : m_report.items) {
            checkStop();
            Node node;
            node.name = nameOf(item.source);
            node.facts = m_files.inspect(item.source);
            if (!node.facts.exists())
                throw Failure(platform::errors::FileNotFound,
                              platform::errorText(platform::errors::FileNotFound));
            if (node.facts.isFolder() && within(folder, item.source)) {
                m_questions.intoItself(context, item.source);
                // Nothing has been transferred yet, so one such folder ends the whole request, the
                // other sources included.
                for (TransferredItem& each : m_report.items)
                    each.state = ItemState::Skipped;
                return;
            }
            // A move within the volume renames: nothing to read.
            if (!m_move || node.facts.volume != m_targetFolder.volume)
                readTree(node, item.source, true);
            else
                ++m_filesTotal;
            nodes.push_back(std::move(node));
        }
        // The loop above pushed one node per item in the same order, so index i names the same
        // source in both.
        for (size_t i = 0; i < nodes.size(); ++i)
            transfer(nodes[i], m_report.items[i].source, folder, m_report.items[i]);
    } catch (const jobs::JobCancelled&) {
        // A Failure passes by with this flag unset, which lets the report tell a cancel from a
        // failure.
        m_report.cancelled = true;
        throw;
    }
}

void TransferJob::readTree(Node& node, const QString& path, bool askLater) {
    if (node.facts.isFolder()) {
        // Guards the reading of this folder alone: with askLater an unreadable folder further down
        // is caught in its own call, and its siblings are still counted.
        try {
            readChildren(node, path);
        } catch (const Failure&) {
            if (!askLater)
                throw;
            // Asked about when the folder is transferred, where Retry reads it again.
            return;
        }
        for (Node& child : node.children)
            readTree(child, join(path, child.name), askLater);
        return;
    }
    m_bytesTotal += node.facts.size;
    ++m_filesTotal;
}

void TransferJob::readChildren(Node& node, const QString& path) {
    checkStop();
    report(path);
    // Filled aside and handed over at the end: a failure part way leaves the node unread, without
    // a partial list.
    std::vector<Node> children;
    for (const QString& name : m_files.children(path)) {
        Node& child = children.emplace_back();
        child.name = name;
        child.facts = m_files.inspect(join(path, name));
    }
    node.children = std::move(children);
    node.read = true;
}

QString TransferJob::freeName(const QString& folder, const QString& name, bool isFolder) {
    // With a (2).txt taken, n = 3 gives a (3).txt. The name is looked up, not reserved.
    for (int n = 2;; ++n) {
        const QString candidate = join(folder, numberedName(name, n, isFolder));
        if (!m_files.inspect(candidate).exists())
            return candidate;
    }
}

void TransferJob::skipped(const Node& node) {
    // What is not copied still counts as done for the totals.
    if (node.facts.isFolder()) {
        // A folder that was not read has no children here and adds nothing.
        for (const Node& child : node.children)
            skipped(child);
        return;
    }
    m_bytesDone += node.facts.size;
    ++m_filesDone;
}

bool TransferJob::attempt(const QString& path, TransferredItem& item,
                          const std::function<void()>& step) {
    // Retry runs the step from its beginning, so a step must cope with what a failed try left
    // behind. Exceptions other than Failure, JobCancelled among them, pass straight through.
    for (;;) {
        checkStop();
        try {
            step();
            return true;
        } catch (const Failure& failure) {
            switch (m_questions.failed(*m_context, path, failure)) {
            case ErrorAnswer::Retry:
                continue;
            case ErrorAnswer::Skip:
                item.state = ItemState::Failed;
                item.failure = failure;
                return false;
            case ErrorAnswer::Cancel:
                throw jobs::JobCancelled{};
            }
        }
    }
}

void TransferJob::transfer(Node& node, const QString& from, const QString& intoFolder,
                           TransferredItem& item, bool fresh) {
    checkStop();
    QString to = join(intoFolder, node.name);
    // A folder this transfer made holds only what it put there: no name in it is taken (were
    // one taken meanwhile, the copy, which never replaces unasked, fails with 58).
    const EntryNode there = fresh ? EntryNode() : m_files.inspect(to);
    bool replace = false;
    bool merge = false;
    if (there.exists()) {
        if (there.sameEntry(node.facts)) {
            // Onto itself: a copy keeps both, a move has nothing to do.
            if (m_move) {
                item.state = ItemState::Skipped;
                skipped(node);
                return;
            }
            to = freeName(intoFolder, node.name, node.facts.isFolder());
        } else {
            switch (m_questions.conflict(*m_context, to, node.facts, there)) {
            case Resolution::Cancel:
                throw jobs::JobCancelled{};
            case Resolution::Skip:
                item.state = ItemState::Skipped;
                skipped(node);
                return;
            case Resolution::KeepBoth:
                to = freeName(intoFolder, node.name, node.facts.isFolder());
                break;
            case Resolution::Replace:
                // Folder onto folder merges; a pair with a file on either side replaces.
                // transferFolder() is not told of the replacing: it looks for the old entry
                // itself.
                merge = node.facts.isFolder() && there.isFolder();
                replace = !merge;
                break;
            }
        }
    }
    if (node.facts.isFolder())
        transferFolder(node, from, to, merge, item);
    else
        transferFile(node, from, to, replace, item);
}

void TransferJob::transferFolder(Node& node, const QString& from, const QString& to, bool merge,
                                 TransferredItem& item) {
    // A merge cannot be one rename, since the folder already there stays and takes the entries one
    // by one; those may still be renamed.
    const bool rename = m_move && !merge && node.facts.volume == m_targetFolder.volume;
    if (rename) {
        // A file of the folder's name that the user chose to replace goes first.
        if (!attempt(from, item, [&] {
                // Looked up again on a retry: the first try may have removed the file and then
                // failed at the rename.
                if (m_files.inspect(to).exists())
                    m_files.remove(to);
                m_files.rename(from, to, false);
            }))
            return;
        item.target = to;
        item.state = ItemState::Done;
        ++m_filesDone;
        report(from);
        return;
    }
    if (!merge && !attempt(from, item, [&] {
            if (m_files.inspect(to).exists())
                m_files.remove(to); // a file the user chose to replace
            m_files.createFolder(to);
        }))
        return;
    item.target = to;
    item.merged = merge;
    item.state = ItemState::Partly; // until every entry is in
    // Unread here are folders that failed the first reading and those of a move within the volume,
    // which work() did not read because a rename was expected.
    if (!node.read && !attempt(from, item, [&] { readTree(node, from, false); }))
        return;
    // Taken before the entries go: a move changes the folder's times.
    platform::FolderFacts facts;
    if (!merge && !attempt(from, item, [&] { facts = m_files.folderFacts(from); }))
        return;
    bool all = true;
    if (merge)
        item.parts.reserve(node.children.size());
    // The small files of a folder made here go to the pool, the rest are done meanwhile.
    SmallFiles smalls;
    // A merged folder puts nothing on the pool: names in it may be taken, and transfer() has to
    // ask about them.
    if (!merge)
        startSmallFiles(node, from, to, smalls);
    for (Node& child : node.children) {
        if (smalls.batch && isSmallFile(child))
            continue;
        TransferredItem part;
        part.source = join(from, child.name);
        // Entries of a merged folder get their own items in the report; for a folder made here the
        // local item is dropped and just its state counts.
        TransferredItem& placed = merge ? item.parts.emplace_back(std::move(part)) : part;
        transfer(child, placed.source, to, placed, !merge);
        all = all && placed.state == ItemState::Done;
    }
    // The call stands first so that it also runs when an entry has already failed; the other way
    // round && would pass over it.
    all = finishSmallFiles(smalls, to) && all;
    // Done after the entries are in, because adding them changes the new folder's times.
    if (!merge)
        attempt(from, item, [&] { m_files.setFolderFacts(to, facts); });
    // One skipped or failed entry keeps the source folder, as it still holds that entry. An empty
    // folder leaves all true and is removed.
    if (all && m_move)
        attempt(from, item, [&] { m_files.remove(from); });
    // A Failed set by one of the two attempts above is kept.
    if (item.state == ItemState::Partly)
        item.state = all ? ItemState::Done : ItemState::Partly;
}

void TransferJob::transferFile(const Node& node, const QString& from, const QString& to,
                               bool replace, TransferredItem& item) {
    report(from);
    const int64_t before = m_bytesDone;
    const bool rename = m_move && node.facts.volume == m_targetFolder.volume;
    const bool done = attempt(from, item, [&] {
        m_bytesDone = before; // a retry starts the file again
        if (rename) {
            m_files.rename(from, to, replace);
            return;
        }
        if (linkToCopy(node, to, replace))
            return;
        Watch watch(*this, from);
        // A false result is taken as a cancel and leaves attempt() without a question; errors
        // arrive as Failure.
        if (!m_files.copyFile(from, to, {.replace = replace, .flush = m_move}, watch))
            throw jobs::JobCancelled{};
        remember(node, to);
    });
    // Set from the starting value, so the file counts with its full size once, whether it was
    // copied, linked, renamed or given up.
    m_bytesDone = before + node.facts.size;
    ++m_filesDone;
    if (!done)
        return;
    // Set before the source is removed: if that fails and is skipped, the item is Failed but still
    // names the finished copy.
    item.target = to;
    item.replaced = replace;
    // Across volumes the source goes once its copy is safe (also when a cancel came meanwhile:
    // the move is done); when it cannot go, both stay.
    if (m_move && !rename) {
        try {
            // Tried first outside attempt(), whose checkStop() would throw on a cancel and leave
            // the source beside its copy.
            m_files.remove(from);
        } catch (const Failure&) {
            if (!attempt(from, item, [&] { m_files.remove(from); }))
                return;
        }
    }
    item.state = ItemState::Done;
    report(from);
}

} // namespace tq::transfer
