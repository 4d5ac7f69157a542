#pragma once

#include "platform/Failure.h"

#include <functional>

namespace tq::controls {

// What a dialog's folder or file list does with a folder read that answers after the list
// stopped waiting for it (a stalled share, a dying stick): `shown` runs once the list shows the
// folder, `failed` (instead of the exception an answer in time throws) when it cannot be read.
struct LateRead {
    std::function<void()> shown;
    std::function<void(const platform::Failure&)> failed;
};

} // namespace tq::controls
