#include "find/FolderReadAhead.h"

#include <algorithm>
#include <chrono>

namespace tq::find {

namespace {

// Whether the walk takes the folder at `a` before the one at `b`. It takes a listing's
// subfolders together, at their parent's turn, and parents' turns come depth first in the
// order of their own listings: so the places of the parents compare as words (one that is the
// start of another first), then the indices in the parent's listing.
bool takenBefore(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.empty() || b.empty())
        return a.empty() && !b.empty(); // the root
    const auto aParent = a.end() - 1, bParent = b.end() - 1;
    if (std::equal(a.begin(), aParent, b.begin(), bParent))
        return a.back() < b.back();
    return std::lexicographical_compare(a.begin(), aParent, b.begin(), bParent);
}

} // namespace

bool FolderReadAhead::Later::operator()(const SlotRef& a, const SlotRef& b) const {
    return takenBefore(b->place, a->place);
}

FolderReadAhead::FolderReadAhead(int threads, Read read) : m_read(std::move(read)) {
    for (int i = 1; i < threads; ++i)
        m_helpers.emplace_back([this] { help(); });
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

FolderReadAhead::SlotRef FolderReadAhead::add(WalkFolder folder, const Slot* parent,
                                              uint32_t index) {
    auto slot = std::make_shared<Slot>();
    slot->folder = std::move(folder);
    if (parent) {
        slot->place.reserve(parent->place.size() + 1);
        slot->place = parent->place;
        slot->place.push_back(index);
    }
    if (m_helpers.empty())
        return slot; // the taker reads every folder in its turn
    {
        std::lock_guard lock(m_mutex);
        m_waiting.push(slot);
    }
    m_work.notify_one();
    return slot;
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
        m_done.wait_for(lock, std::chrono::milliseconds(10));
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
    for (;;) {
        m_work.wait(lock, [this] { return m_stop || !m_waiting.empty(); });
        if (m_stop)
            return;
        if (SlotRef slot = claimWaiting()) {
            lock.unlock();
            readInto(slot);
            lock.lock();
        }
    }
}

// Folders the taker has started itself are left in the queue: they are dropped here.
FolderReadAhead::SlotRef FolderReadAhead::claimWaiting() {
    while (!m_waiting.empty()) {
        SlotRef slot = m_waiting.top();
        m_waiting.pop();
        if (slot->state == Slot::State::Waiting) {
            slot->state = Slot::State::Reading;
            return slot;
        }
    }
    return nullptr;
}

void FolderReadAhead::readInto(const SlotRef& slot) {
    FolderListing listing = m_read(slot->folder, m_stop);
    {
        std::lock_guard lock(m_mutex);
        slot->listing = std::move(listing);
        slot->state = Slot::State::Read;
    }
    m_done.notify_all();
}

} // namespace tq::find
