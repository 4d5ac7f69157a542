// The files of a folder made by a transfer: the small ones copied several at once on the pool,
// and the names of one file linked to the first copy made of it.
#include "transfer/TransferJob.h"

#include "transfer/TransferPaths.h"
#include "transfer/TransferWatch.h"

namespace tq::transfer {

using platform::EntryKind;
using platform::EntryNode;
using platform::Failure;
using namespace transferpaths;

bool TransferJob::isSmallFile(const Node& node) {
    return node.facts.kind == EntryKind::File && node.facts.size <= SmallFile;
}

void TransferJob::startSmallFiles(Node& folder, const QString& from, const QString& to,
                                  SmallFiles& smalls) {
    for (Node& child : folder.children)
        if (isSmallFile(child))
            smalls.files.push_back(Small{&child, join(from, child.name), join(to, child.name)});
    if (smalls.files.size() < 2) {
        smalls.files.clear();
        return;
    }
    if (!m_pool)
        m_pool = std::make_unique<CopyPool>(PoolThreads);
    smalls.batch = std::make_shared<CopyPool::Batch>();
    for (Small& small : smalls.files) {
        const EntryNode& facts = small.node->facts;
        if (HardLinks::isLinked(facts)) {
            // A later name of a file copied (or being copied) is linked to that copy once the
            // batch is done; the first goes to the pool, and the later ones wait for it.
            if (m_links.known(facts))
                continue;
            m_links.copying(facts, smalls.batch);
        }
        m_pool->add(smalls.batch, [this, &small] {
            // What fails here is done again on the transfer's thread, which asks about it.
            try {
                Watch watch(*this, small.from, false);
                if (m_files.copyFile(small.from, small.to, {.replace = false, .flush = m_move},
                                     watch)) {
                    small.outcome = Small::Copied;
                    remember(*small.node, small.to);
                }
                if (small.outcome == Small::Copied && m_move) {
                    m_files.remove(small.from);
                    small.outcome = Small::Moved;
                }
            } catch (...) {
            }
        });
    }
}

bool TransferJob::finishSmallFiles(SmallFiles& smalls, const QString& to) {
    if (!smalls.batch)
        return true;
    smalls.batch->wait();
    bool all = true;
    for (Small& small : smalls.files) {
        const bool done = small.outcome == (m_move ? Small::Moved : Small::Copied);
        if (done) {
            m_bytesDone += small.node->facts.size;
            ++m_filesDone;
            continue;
        }
        TransferredItem part;
        part.source = small.from;
        if (small.outcome == Small::Copied) { // moved across, the source still there
            part.target = small.to;
            part.state = attempt(small.from, part, [&] { m_files.remove(small.from); })
                             ? ItemState::Done
                             : ItemState::Failed;
            ++m_filesDone;
        } else {
            transfer(*small.node, small.from, to, part, false);
        }
        all = all && part.state == ItemState::Done;
    }
    report(to);
    return all;
}

bool TransferJob::linkToCopy(const Node& node, const QString& to, bool replace) {
    if (!HardLinks::isLinked(node.facts))
        return false;
    const std::optional<HardLinks::Copy> copy = m_links.copyOf(node.facts);
    // A copy replaced since (by another file of its name) is no longer one to link to.
    if (!copy || !m_files.inspect(copy->path).sameEntry(copy->facts))
        return false;
    return m_files.link(copy->path, to, {.replace = replace, .flush = m_move});
}

void TransferJob::remember(const Node& node, const QString& to) {
    if (!HardLinks::isLinked(node.facts))
        return;
    // Unread, the copy is not kept: its later names are copied as well.
    try {
        m_links.copied(node.facts, {to, m_files.inspect(to)});
    } catch (const Failure&) {
    }
}

} // namespace tq::transfer
