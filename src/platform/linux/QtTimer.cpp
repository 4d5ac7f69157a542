/*
 * Runs a Timer on a QTimer, which goes only while it is enabled and its interval is above zero.
 */
#include "platform/linux/SystemClock.h"

#include <QTimer>

namespace tq::platform {

namespace {

class QtTimer : public Timer {
public:
    QtTimer() {
        m_timer.setTimerType(Qt::CoarseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void setInterval(int milliseconds) override {
        m_interval = milliseconds;
        apply();
    }
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override {
        m_enabled = enabled;
        apply();
    }
    bool isEnabled() const override { return m_enabled; }

private:
    // Both setters end here, so their order doesn't matter. Starting a running QTimer begins its
    // interval anew. Zero has to stop it, since Qt would fire a zero timer continually.
    void apply() {
        if (m_enabled && m_interval > 0)
            m_timer.start(m_interval);
        else
            m_timer.stop();
    }

    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = true;
};

} // namespace

std::unique_ptr<Timer> makeQtTimer() {
    return std::make_unique<QtTimer>();
}

} // namespace tq::platform
