#include "platform/linux/InotifyWatcher.h"

#include "platform/DriveMap.h"
#include "platform/Drives.h"

#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace tq::platform {

namespace {

// Everything that changes what a listing or a tree node shows; IN_ONLYDIR refuses a file.
constexpr uint32_t Events = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE |
                            IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

} // namespace

struct InotifyWatcher::Watch : FolderWatch {
    Watch(InotifyWatcher* owner, int wd, std::function<void()> changed)
        : owner(owner), wd(wd), changed(std::move(changed)) {}
    ~Watch() override {
        if (owner)
            owner->drop(wd, this);
    }
    InotifyWatcher* owner;
    int wd;
    std::function<void()> changed;
    bool due = false; // changed in this batch of events
};

InotifyWatcher::InotifyWatcher(Drives& drives) : m_drives(drives) {
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return; // no watches: every watch() answers null
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readEvents(); });
}

InotifyWatcher::~InotifyWatcher() {
    for (Watch* watch : m_live)
        watch->owner = nullptr; // a watch that outlives the watcher no longer reaches it
    if (m_fd >= 0)
        ::close(m_fd);
}

std::unique_ptr<FolderWatch> InotifyWatcher::watch(const QString& folder,
                                                   std::function<void()> changed) {
    if (m_fd < 0)
        return nullptr;
    std::string native;
    try {
        native = m_drives.map()->toNative(folder);
    } catch (...) {
        return nullptr;
    }
    const int wd = ::inotify_add_watch(m_fd, native.c_str(), Events);
    if (wd < 0)
        return nullptr;
    auto watch = std::make_unique<Watch>(this, wd, std::move(changed));
    m_watches.emplace(wd, watch.get());
    m_live.insert(watch.get());
    return watch;
}

void InotifyWatcher::drop(int wd, Watch* watch) {
    m_live.erase(watch);
    if (wd < 0)
        return; // dropped by the kernel already
    auto [first, last] = m_watches.equal_range(wd);
    bool others = false;
    for (auto it = first; it != last;) {
        if (it->second == watch)
            it = m_watches.erase(it);
        else
            others = true, ++it;
    }
    if (!others)
        ::inotify_rm_watch(m_fd, wd); // fails harmlessly for a watch the kernel dropped
}

void InotifyWatcher::readEvents() {
    // Read everything queued, then tell each changed watch once.
    alignas(inotify_event) char buffer[16384];
    std::vector<int> changed;
    std::vector<int> ended;
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0)
            break; // EAGAIN: drained
        for (const char* at = buffer; at < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            changed.push_back(event->wd);
            if (event->mask & IN_IGNORED)
                ended.push_back(event->wd);
            at += sizeof(inotify_event) + event->len;
        }
    }
    std::vector<Watch*> due;
    for (const int wd : changed) {
        auto [first, last] = m_watches.equal_range(wd);
        for (auto it = first; it != last; ++it)
            if (!it->second->due) {
                it->second->due = true;
                due.push_back(it->second);
            }
    }
    // The kernel dropped these watches (their folder went): their number may be given to a new
    // one, so they no longer answer to it.
    for (const int wd : ended) {
        auto [first, last] = m_watches.equal_range(wd);
        for (auto it = first; it != last; ++it)
            it->second->wd = -1;
        m_watches.erase(wd);
    }
    // A handler may end other watches (or its own): only those still alive are told.
    for (Watch* watch : due) {
        if (!m_live.count(watch))
            continue;
        watch->due = false;
        if (watch->changed)
            watch->changed();
    }
}

} // namespace tq::platform
