#pragma once

#include "platform/Clock.h"

#include <functional>
#include <memory>

namespace tq {

// Gathers changes told one by one into one call: the first change starts a wait of `delayMs`
// on the clock's timer (so tests fire it by hand), later ones before it ends join it, and
// `then` runs once when it ends.
class ChangeGathering {
public:
    ChangeGathering(platform::Clock& clock, int delayMs, std::function<void()> then);

    void changed();
    // Drops the changes gathered so far.
    void drop();

private:
    std::unique_ptr<platform::Timer> m_timer;
    std::function<void()> m_then;
};

} // namespace tq
