#pragma once

#include <memory>
#include <mutex>

namespace tq::platform {

// An immutable value that one thread replaces while others read it: a reader gets the whole
// current value and keeps it alive for as long as it holds it. (A mutex rather than
// std::atomic<std::shared_ptr>: GCC 12's version unlocks its loads without release ordering.)
template <class T> class Snapshot {
public:
    explicit Snapshot(std::shared_ptr<const T> value = std::make_shared<const T>())
        : m_value(std::move(value)) {}

    std::shared_ptr<const T> load() const {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }
    void store(std::shared_ptr<const T> value) {
        {
            const std::lock_guard lock(m_mutex);
            m_value.swap(value);
        }
        // `value` now holds the old one, released (perhaps destroyed) outside the lock.
    }

private:
    mutable std::mutex m_mutex;
    std::shared_ptr<const T> m_value;
};

} // namespace tq::platform
