#pragma once

#include "platform/FileTransfer.h"
#include "transfer/CopyPool.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace tq::transfer {

// The files of one transfer that are names of one file at their source (hard links), so that
// their copies are names of one file too: the first copy made of such a file is kept by the
// source's identity, and each later name is linked to it rather than copied. Safe on the
// transfer's thread and on its pool's.
class HardLinks {
public:
    // A copy made, and the facts it had when made (a later name links to it only while the
    // entry at `path` is still that copy).
    struct Copy {
        QString path;
        platform::EntryNode facts;
    };

    // Whether `source` is a file with more names than one: one whose copies are kept here.
    static bool isLinked(const platform::EntryNode& source) {
        return source.kind == platform::EntryKind::File && source.links > 1;
    }

    // Whether a copy of `source`'s file is made or being made.
    bool known(const platform::EntryNode& source) const;
    // A copy of `source`'s file is being made in `batch` on the pool: copyOf waits for it.
    void copying(const platform::EntryNode& source, std::shared_ptr<CopyPool::Batch> batch);
    // `copy` is now the one its later names link to.
    void copied(const platform::EntryNode& source, Copy copy);
    // The copy made of `source`'s file, waiting for the pool where it is being made; none yet
    // (or the pool's failed), and the name on its way is copied.
    std::optional<Copy> copyOf(const platform::EntryNode& source);

private:
    using Key = std::pair<uint64_t, uint64_t>; // the source's volume and identity
    struct Group {
        std::optional<Copy> copy;
        std::shared_ptr<CopyPool::Batch> batch; // where the first copy is being made
    };
    static Key keyOf(const platform::EntryNode& source) { return {source.volume, source.identity}; }

    mutable std::mutex m_mutex;
    std::map<Key, Group> m_groups;
};

} // namespace tq::transfer
