#pragma once

#include <QDateTime>

namespace tq::platform {

// The current date and time (tests fix it).
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
};

} // namespace tq::platform
