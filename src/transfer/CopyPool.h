#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tq::transfer {

// A few threads that copy small files while the transfer's own thread goes on: the calls of
// one small file (open, create, copy, times, rename) wait on the file system more than they
// work, so several at once finish sooner. Tasks are grouped in batches; a batch is waited for
// as a whole. The threads start with the first batch and end with the pool.
class CopyPool {
public:
    class Batch {
    public:
        // Blocks until every task added to the batch has run.
        void wait();

    private:
        friend class CopyPool;
        std::mutex m_mutex;
        std::condition_variable m_done;
        int m_open = 0;
    };

    explicit CopyPool(int threads) : m_threads(threads) {}
    ~CopyPool();
    CopyPool(const CopyPool&) = delete;
    CopyPool& operator=(const CopyPool&) = delete;

    // Runs `task` on one of the threads, as part of `batch` (which must outlive it). A task
    // must not throw.
    void add(const std::shared_ptr<Batch>& batch, std::function<void()> task);

private:
    void work();

    const int m_threads;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::pair<std::shared_ptr<Batch>, std::function<void()>>> m_tasks;
    std::vector<std::thread> m_workers;
    bool m_stopping = false;
};

} // namespace tq::transfer
