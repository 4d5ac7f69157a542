#include "app/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tq {

namespace {

// Watches the whole application: the paints go to the window's controls, not to the window.
// It goes as soon as the first one is seen.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, std::function<void()> then)
        : QObject(&window), m_window(&window), m_then(std::move(then)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != m_window)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        // Queued: the rest of this paint pass (every other control) comes first.
        QTimer::singleShot(0, m_window, std::move(m_then));
        deleteLater();
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_then;
};

} // namespace

void afterFirstPaint(QWidget& window, std::function<void()> then) {
    new FirstPaintWatch(window, std::move(then));
}

} // namespace tq
