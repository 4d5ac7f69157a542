/*
 * Passes tasks from add() through one queue to the worker threads, and counts each batch's
 * unfinished tasks so that wait() can block until none are left. The pool's mutex guards the
 * queue, the threads and the stop flag, a batch's mutex its count; the two are never held
 * together.
 */
#include "transfer/CopyPool.h"

namespace tq::transfer {

void CopyPool::Batch::wait() {
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_open == 0; });
}

CopyPool::~CopyPool() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

void CopyPool::add(const std::shared_ptr<Batch>& batch, std::function<void()> task) {
    {
        // Counted before it is queued: a fast worker could otherwise finish the task first and
        // take the count below zero.
        const std::lock_guard lock(batch->m_mutex);
        ++batch->m_open;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_tasks.emplace_back(batch, std::move(task));
        if (int(m_workers.size()) < m_threads)
            m_workers.emplace_back([this] { work(); });
    }
    m_changed.notify_one();
}

void CopyPool::work() {
    for (;;) {
        std::pair<std::shared_ptr<Batch>, std::function<void()>> next;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_tasks.empty())
                return; // stopping, and nothing is left to do
            next = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        next.second();
        const std::lock_guard lock(next.first->m_mutex);
        if (--next.first->m_open == 0)
            next.first->m_done.notify_all();
    }
}

} // namespace tq::transfer
