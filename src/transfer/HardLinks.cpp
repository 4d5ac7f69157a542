#include "transfer/HardLinks.h"

namespace tq::transfer {

bool HardLinks::known(const platform::EntryNode& source) const {
    const std::lock_guard lock(m_mutex);
    return m_groups.contains(keyOf(source));
}

void HardLinks::copying(const platform::EntryNode& source, std::shared_ptr<CopyPool::Batch> batch) {
    const std::lock_guard lock(m_mutex);
    m_groups[keyOf(source)] = Group{std::nullopt, std::move(batch)};
}

void HardLinks::copied(const platform::EntryNode& source, Copy copy) {
    const std::lock_guard lock(m_mutex);
    m_groups[keyOf(source)] = Group{std::move(copy), nullptr};
}

std::optional<HardLinks::Copy> HardLinks::copyOf(const platform::EntryNode& source) {
    std::unique_lock lock(m_mutex);
    auto group = m_groups.find(keyOf(source));
    if (group == m_groups.end())
        return std::nullopt;
    if (const std::shared_ptr<CopyPool::Batch> batch = group->second.batch) {
        // The pool's task tells of its copy (copied) before its batch is done.
        lock.unlock();
        batch->wait();
        lock.lock();
        group = m_groups.find(keyOf(source));
        if (group == m_groups.end())
            return std::nullopt;
        if (!group->second.copy) {
            // It failed there: this name is copied and becomes the group's copy.
            m_groups.erase(group);
            return std::nullopt;
        }
    }
    return group->second.copy;
}

} // namespace tq::transfer
