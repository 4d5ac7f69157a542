#pragma once

#include "find/FoundFile.h"
#include "platform/TreeScan.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <thread>
#include <vector>

namespace tq::find {

// A folder a walk is to read.
struct WalkFolder {
    platform::ScanFolder where;
    QString path; // as the platform takes it
    QString text; // as the results show it
};

// What reading one folder gave, in its enumeration's order.
struct FolderListing {
    struct File {
        FoundFile found;
        bool regular = false; // a regular file (one that holds content)
    };
    // Of the folder read; none when it could not be opened or is not to be entered.
    std::optional<platform::FolderIdentity> identity;
    std::vector<File> files; // those whose names pass, with their facts
    std::vector<WalkFolder> subfolders;
};

// Reads the folders of one walk on a few threads ahead of the walk, which takes each folder's
// listing when its turn comes. Folders are read in the order the walk will take them (as far as
// they are known), so listings seldom wait long to be taken. The thread that takes the listings
// is one of the readers: it reads the folder it takes itself when no other thread has started
// it, and reads another one while it waits for one being read elsewhere.
class FolderReadAhead {
public:
    using Read = std::function<FolderListing(const WalkFolder&, const std::atomic<bool>& stop)>;

    // One folder of the walk (internal to the read-ahead but for `folder`).
    struct Slot {
        enum class State : uint8_t { Waiting, Reading, Read };
        WalkFolder folder;
        std::vector<uint32_t> place; // the indices of its folders' listings, from the root's
        State state = State::Waiting;
        FolderListing listing;
    };
    using SlotRef = std::shared_ptr<Slot>;

    // `threads` read, counting the one that takes; `read` lists one folder on any of them and
    // may return early once `stop` is set.
    FolderReadAhead(int threads, Read read);
    // Stops the reading and waits for the threads.
    ~FolderReadAhead();
    FolderReadAhead(const FolderReadAhead&) = delete;
    FolderReadAhead& operator=(const FolderReadAhead&) = delete;

    // A folder to read: the root (no parent), or the `index`-th subfolder of `parent`'s listing.
    // The walk takes the root first, then the folders in the order of their parents' turns and
    // within a listing in its order.
    SlotRef add(WalkFolder folder, const Slot* parent, uint32_t index);
    // The listing of `slot` (each slot is taken once); nullopt when `stopped` turns true while
    // this waits for another thread's read of it.
    std::optional<FolderListing> take(const SlotRef& slot, const std::function<bool()>& stopped);

private:
    struct Later {
        bool operator()(const SlotRef& a, const SlotRef& b) const;
    };

    void help();
    SlotRef claimWaiting(); // under m_mutex
    void readInto(const SlotRef& slot);

    Read m_read;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_work; // a folder waits to be read, or stop
    std::condition_variable m_done; // a read has ended
    std::priority_queue<SlotRef, std::vector<SlotRef>, Later> m_waiting; // and stale ones
    std::vector<std::thread> m_helpers;
};

} // namespace tq::find
