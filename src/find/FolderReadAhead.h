#pragma once

#include "find/FoundFile.h"
#include "platform/TreeScan.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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
        // The indices in their parents' listings of its folders from the root down, its own
        // last; empty for the root.
        std::vector<uint32_t> place;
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

    // The root of the walk, which it takes first.
    SlotRef root(WalkFolder folder);
    // The subfolders listed in `parent`, to read. The walk takes them together, at their
    // parent's turn, in this order; their parents' turns come depth first, each in the order of
    // its own parent's listing.
    std::vector<SlotRef> addSubfolders(const Slot& parent, std::vector<WalkFolder> folders);
    // The listing of `slot` (each slot is taken once); nullopt when `stopped` turns true while
    // this waits for another thread's read of it.
    std::optional<FolderListing> take(const SlotRef& slot, const std::function<bool()>& stopped);

private:
    // The subfolders of one listing, those before `next` taken by some thread.
    struct Group {
        std::vector<SlotRef> members;
        size_t next = 0;
    };

    void help();
    SlotRef claimWaiting(); // under m_mutex
    void readInto(const SlotRef& slot);

    Read m_read;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_work; // a folder waits to be read, or stop
    std::condition_variable m_done; // a read has ended
    // By their parents' places, which compare as words (one that is the start of another
    // first): the order of the parents' turns. Folders the taker started itself stay in them.
    std::map<std::vector<uint32_t>, Group> m_waiting;
    int m_idleHelpers = 0;
    bool m_takerWaits = false;
    std::vector<std::thread> m_helpers;
};

} // namespace tq::find
