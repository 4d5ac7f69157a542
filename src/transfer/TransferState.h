#pragma once

#include "jobs/JobHandle.h"
#include "transfer/Transfer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace tq::transfer {

// What a transfer's handles, its queue and its job share. The flags are safe from any thread;
// `job`, `dequeue` and `finished` belong to the window's thread.
struct TransferHandle::State {
    std::atomic<bool> cancelled = false;
    std::atomic<bool> paused = false;
    std::mutex mutex;
    std::condition_variable changed;

    jobs::JobHandle job;
    // Takes the transfer out of its queue while it waits there (cancelled before it started).
    std::function<void()> dequeue;
    bool finished = false;

    void wake() {
        const std::lock_guard lock(mutex);
        changed.notify_all();
    }
    // Returns once the transfer is not paused or `stop` holds (checked a few times a second,
    // since the job's own cancel comes from elsewhere).
    void waitWhilePaused(const std::function<bool()>& stop) {
        std::unique_lock lock(mutex);
        while (paused && !cancelled && !stop())
            changed.wait_for(lock, std::chrono::milliseconds(100));
    }
};

} // namespace tq::transfer
