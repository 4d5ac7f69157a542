#pragma once

#include <functional>

class QWidget;

namespace tq {

// Runs `then` once, from the event loop, as soon as the first paint of `window` (of any
// control in it) is done: work its first showing need not wait for, such as claiming a name
// on the session bus.
void afterFirstPaint(QWidget& window, std::function<void()> then);

} // namespace tq
