#include "find/FolderReadAhead.h"

#include <chrono>
#include <system_error>

namespace tq::find {

FolderReadAhead::FolderReadAhead(int threads, Read read) : m_read(std::move(read)) {
    try {
        for (int i = 1; i < threads; ++i)
            m_helpers.emplace_back([this] { help(); });
    } catch (const std::system_error&) {
        // No thread to spare: the walk reads with those it has (its own at least).
    }
}

FolderReadAhead::~FolderReadAhead() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_work.notify_all();
    for (std::thread& helper : m_helpers)
        helper.join();
}

FolderReadAhead::SlotRef FolderReadAhead::root(WalkFolder folder) {
    auto slot = std::make_shared<Slot>();
    slot->folder = std::move(folder);
    return slot; // read by the taker: nothing else is known before its listing
}

std::vector<FolderReadAhead::SlotRef>
FolderReadAhead::addSubfolders(const Slot& parent, std::vector<WalkFolder> folders) {
    std::vector<SlotRef> added;
    added.reserve(folders.size());
    uint32_t index = 0;
    for (WalkFolder& folder : folders) {
        auto slot = std::make_shared<Slot>();
        slot->folder = std::move(folder);
        slot->place.reserve(parent.place.size() + 1);
        slot->place = parent.place;
        slot->place.push_back(index++);
        added.push_back(std::move(slot));
    }
    if (m_helpers.empty() || added.empty())
        return added; // the taker reads every folder in its turn
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        m_waiting[parent.place].members = added;
        wake = m_idleHelpers > 0;
    }
    if (wake)
        m_work.notify_all();
    return added;
}

std::optional<FolderListing> FolderReadAhead::take(const SlotRef& slot,
                                                   const std::function<bool()>& stopped) {
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (slot->state == Slot::State::Read)
            return std::move(slot->listing);
        if (slot->state == Slot::State::Waiting) {
            slot->state = Slot::State::Reading;
            lock.unlock();
            return m_read(slot->folder, m_stop);
        }
        // Another thread reads it: read the next folder meanwhile, or wait. The wait is short
        // (the other read ends soon) but is cut in slices so that a cancel is heard at once.
        if (SlotRef other = claimWaiting()) {
            lock.unlock();
            readInto(other);
            lock.lock();
            continue;
        }
        m_takerWaits = true;
        m_done.wait_for(lock, std::chrono::milliseconds(10));
        m_takerWaits = false;
        if (slot->state != Slot::State::Read) {
            lock.unlock();
            if (stopped())
                return std::nullopt;
            lock.lock();
        }
    }
}

void FolderReadAhead::help() {
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        if (SlotRef slot = claimWaiting()) {
            lock.unlock();
            readInto(slot);
            lock.lock();
            continue;
        }
        ++m_idleHelpers;
        m_work.wait(lock);
        --m_idleHelpers;
    }
}

// The first folder in the walk's order that no thread has started.
FolderReadAhead::SlotRef FolderReadAhead::claimWaiting() {
    while (!m_waiting.empty()) {
        Group& group = m_waiting.begin()->second;
        while (group.next < group.members.size()) {
            SlotRef slot = std::move(group.members[group.next++]);
            if (slot->state == Slot::State::Waiting) {
                slot->state = Slot::State::Reading;
                if (group.next == group.members.size())
                    m_waiting.erase(m_waiting.begin());
                return slot;
            }
        }
        m_waiting.erase(m_waiting.begin());
    }
    return nullptr;
}

void FolderReadAhead::readInto(const SlotRef& slot) {
    FolderListing listing = m_read(slot->folder, m_stop);
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        slot->listing = std::move(listing);
        slot->state = Slot::State::Read;
        wake = m_takerWaits;
    }
    if (wake)
        m_done.notify_one();
}

} // namespace tq::find
