#pragma once

// Start-up probes: a program that builds its window, shows it and ends as soon as the window's
// first paint is done, printing the milliseconds from the start of main() to that paint.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

class FirstPaint : public QObject {
public:
    FirstPaint(const QWidget& window, const QElapsedTimer& sinceMain)
        : m_window(window), m_sinceMain(sinceMain) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            m_seen = true;
            // The rest of this paint pass (every other control) runs before the queued end.
            QTimer::singleShot(0, qApp, [this] {
                std::printf("%.2f\n", m_sinceMain.nsecsElapsed() / 1e6);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    const QWidget& m_window;
    const QElapsedTimer& m_sinceMain;
    bool m_seen = false;
};
