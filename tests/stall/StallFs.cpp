// Serves a small fixed tree through libfuse and holds back some of its answers until a deadline
// passes or release() is called, like a network share that hangs. The constructor mounts the tree
// and starts the loop on a thread of its own; the callbacks run on libfuse's threads and reach the
// shared State through the FUSE context. One mutex guards the deadline, the flag and the counters,
// and one condition variable signals both a release and a closed folder. The version macro must
// come before fuse.h, which picks its API by it.
#define FUSE_USE_VERSION 31
#include "StallFs.h"

#include <fuse.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace tq::test {

// libfuse keeps a plain pointer to this object, so it must stay at one address and outlive the
// loop thread.
struct StallFs::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::chrono::steady_clock::time_point until;
    bool released = false;
    // Counts each call that enters stall(), even one that does not have to wait, and is not reset
    // by stallAgain(); compare two readings to count the calls in between.
    int stalledCalls = 0;
    int openFolders = 0; // opened and not given back by the kernel yet
    // Null when setting up or mounting failed; the destructor then has nothing to undo.
    struct fuse* fuse = nullptr;
    bool mounted = false;
    std::thread loop;

    // Waits while the share stalls.
    void stall() {
        std::unique_lock lock(mutex);
        ++stalledCalls;
        changed.notify_all();
        // Returns at once when released is set or the deadline has already passed. The mutex is
        // given up while waiting, so other callbacks and release() can still get in.
        changed.wait_until(lock, until, [this] { return released; });
    }
    bool stalled() {
        const std::lock_guard lock(mutex);
        return !released && std::chrono::steady_clock::now() < until;
    }
};

namespace {

// Works only inside a callback, since libfuse ties the context to the request being handled. The
// pointer is the one given to fuse_new().
StallFs::State& state() {
    return *static_cast<StallFs::State*>(fuse_get_context()->private_data);
}

struct Entry {
    const char* path;
    bool folder;
    std::string_view bytes;
    bool slow = false; // its attributes and its contents stall too
};
// A zip holding "inside.txt" ("hi\n"), stored.
constexpr char PackZip[] = "\x50\x4b\x03\x04\x14\x00\x00\x00\x00\x00\x00\x00\x21\x50\x7a\x7a\x6f"
                           "\xed\x03\x00\x00\x00\x03\x00"
                           "\x00\x00\x0a\x00\x00\x00\x69\x6e\x73\x69\x64\x65\x2e\x74\x78\x74\x68"
                           "\x69\x0a\x50\x4b\x01\x02\x14"
                           "\x03\x14\x00\x00\x00\x00\x00\x00\x00\x21\x50\x7a\x7a\x6f\xed\x03\x00"
                           "\x00\x00\x03\x00\x00\x00\x0a"
                           "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80\x01\x00\x00\x00\x00"
                           "\x69\x6e\x73\x69\x64\x65\x2e"
                           "\x74\x78\x74\x50\x4b\x05\x06\x00\x00\x00\x00\x01\x00\x01\x00\x38\x00"
                           "\x00\x00\x2b\x00\x00\x00\x00"
                           "\x00";
// Each folder needs a row of its own, because lookups match whole paths. The zip's length is given
// explicitly, less the literal's closing zero: its bytes contain zeros, and a plain C string would
// end after five.
constexpr Entry Entries[] = {{"/", true, ""},
                             {"/docs", true, ""},
                             {"/docs/pack.zip", false, {PackZip, sizeof PackZip - 1}, true},
                             {"/docs/report.txt", false, "quarterly figures\n"},
                             {"/notes.txt", false, "remember the milk\n"}};

const Entry* find(const char* path) {
    for (const Entry& e : Entries)
        if (std::strcmp(e.path, path) == 0)
            return &e;
    return nullptr;
}

int onGetattr(const char* path, struct stat* st, struct fuse_file_info*) {
    const Entry* e = find(path);
    if (!e)
        return -ENOENT;
    // Only the slow file waits here, so the other entries can be looked up while the share stalls.
    if (e->slow)
        state().stall();
    std::memset(st, 0, sizeof *st);
    st->st_mode = e->folder ? (S_IFDIR | 0755) : (S_IFREG | 0644);
    st->st_nlink = e->folder ? 2 : 1;
    st->st_size = static_cast<off_t>(e->bytes.size());
    return 0;
}

int onOpendir(const char* path, struct fuse_file_info*) {
    StallFs::State& s = state();
    // Comes before the lock below, because stall() takes the same mutex, which cannot be locked
    // twice by one thread.
    s.stall();
    const Entry* e = find(path);
    if (!e || !e->folder)
        return -ENOTDIR;
    const std::lock_guard lock(s.mutex);
    // Counted only on success, as a failed open gets no matching onReleasedir().
    ++s.openFolders;
    return 0;
}

int onReleasedir(const char*, struct fuse_file_info*) {
    StallFs::State& s = state();
    const std::lock_guard lock(s.mutex);
    --s.openFolders;
    // Wakes the destructor, which waits for the count to reach zero.
    s.changed.notify_all();
    return 0;
}

int onReaddir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, struct fuse_file_info*,
              enum fuse_readdir_flags) {
    fill(buffer, ".", nullptr, 0, fuse_fill_dir_flags(0));
    fill(buffer, "..", nullptr, 0, fuse_fill_dir_flags(0));
    for (const Entry& e : Entries) {
        const std::string_view p(e.path);
        const size_t slash = p.rfind('/');
        // Keeps only direct children. "/docs/report.txt" has its last slash at 5, so its parent is
        // "/docs"; "/notes.txt" has it at 0, where the parent would come out empty and "/" is used
        // instead.
        if (p == "/" || (slash == 0 ? std::string_view("/") : p.substr(0, slash)) != path)
            continue;
        fill(buffer, std::string(p.substr(slash + 1)).c_str(), nullptr, 0, fuse_fill_dir_flags(0));
    }
    return 0;
}

int onOpen(const char* path, struct fuse_file_info*) {
    const Entry* e = find(path);
    if (e && e->slow)
        state().stall();
    return e && !e->folder ? 0 : -ENOENT;
}

int onRead(const char* path, char* buffer, size_t size, off_t offset, struct fuse_file_info*) {
    const Entry* e = find(path);
    if (!e)
        return -ENOENT;
    const size_t length = e->bytes.size();
    // Reading at or past the end reports end of file, and also keeps the subtraction below from
    // wrapping. The 18 bytes of report.txt read from offset 10 give 8, however large the buffer.
    if (static_cast<size_t>(offset) >= length)
        return 0;
    const size_t n = std::min(size, length - static_cast<size_t>(offset));
    std::memcpy(buffer, e->bytes.data() + offset, n);
    return static_cast<int>(n);
}

int onStatfs(const char*, struct statvfs* st) {
    state().stall();
    std::memset(st, 0, sizeof *st);
    // Blocks of 4096 bytes times 2^20 make 4 GiB, of which half is reported free.
    st->f_bsize = st->f_frsize = 4096;
    st->f_blocks = 1 << 20;
    st->f_bfree = st->f_bavail = 1 << 19;
    st->f_namemax = 255;
    return 0;
}

} // namespace

StallFs::StallFs(const std::string& mountPoint, int stallSeconds)
    : m_state(std::make_unique<State>()) {
    // Set before mounting, so the very first request already finds the deadline in place.
    m_state->until = std::chrono::steady_clock::now() + std::chrono::seconds(stallSeconds);
    static fuse_operations ops = [] {
        fuse_operations o{};
        o.getattr = onGetattr;
        o.opendir = onOpendir;
        o.readdir = onReaddir;
        o.releasedir = onReleasedir;
        o.open = onOpen;
        o.read = onRead;
        o.statfs = onStatfs;
        return o;
    }();
    // No attribute or name cache: every stat of the slow file reaches the share.
    std::vector<std::string> words = {
        "stallfs", "-o", "fsname=stallshare,subtype=sshfs,attr_timeout=0,entry_timeout=0"};
    // libfuse wants writable char pointers; these point into words, which must not change while
    // they are in use.
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    fuse_args args = FUSE_ARGS_INIT(static_cast<int>(argv.size()), argv.data());
    m_state->fuse = fuse_new(&args, &ops, sizeof ops, m_state.get());
    fuse_opt_free_args(&args); // fuse_new may have grown the list; it keeps its own copy
    if (!m_state->fuse)
        return;
    // On failure the handle is destroyed and cleared, so the destructor does not destroy it again.
    if (fuse_mount(m_state->fuse, mountPoint.c_str()) != 0) {
        fuse_destroy(m_state->fuse);
        m_state->fuse = nullptr;
        return;
    }
    m_state->mounted = true;
    // The loop has to be multi-threaded: a stalled callback blocks its own thread, and the others
    // go on answering.
    m_state->loop = std::thread([fuse = m_state->fuse] { fuse_loop_mt(fuse, 0); });
}

StallFs::~StallFs() {
    if (!m_state->fuse)
        return;
    // Comes first, so that callbacks still waiting return now instead of holding up the shutdown
    // until the deadline.
    release();
    {
        // The kernel gives a folder back once its reader has closed it, in a request of its own
        // that may come a little later; unmounting before it came would leave what libfuse holds
        // for the folder behind. A folder still open after the wait stays so (and leaks).
        std::unique_lock lock(m_state->mutex);
        m_state->changed.wait_for(lock, std::chrono::seconds(10),
                                  [this] { return m_state->openFolders == 0; });
    }
    fuse_exit(m_state->fuse);
    fuse_unmount(m_state->fuse); // the loop ends when the kernel closes the session
    // The loop uses the handle until it ends, so it must be joined before fuse_destroy().
    if (m_state->loop.joinable())
        m_state->loop.join();
    fuse_destroy(m_state->fuse);
}

bool StallFs::mounted() const {
    return m_state->mounted;
}

bool StallFs::stalled() const {
    return m_state->stalled();
}

int StallFs::stalledCalls() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->stalledCalls;
}

void StallFs::release() {
    const std::lock_guard lock(m_state->mutex);
    m_state->released = true;
    m_state->changed.notify_all();
}

// Starts a new stall counted from now; calls that arrive later wait again, until this deadline or
// the next release().
void StallFs::stallAgain(int seconds) {
    const std::lock_guard lock(m_state->mutex);
    m_state->released = false;
    m_state->until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
}

} // namespace tq::test
