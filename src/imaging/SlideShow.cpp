#include "imaging/SlideShow.h"

#include "platform/Timer.h"

#include <algorithm>

namespace tq::imaging {

SlideShow::SlideShow(platform::Timer& timer, int& index, Outlets outlets)
    : m_timer(timer), m_index(index), m_out(std::move(outlets)) {
    m_timer.setHandler([this] { tick(); });
}

void SlideShow::start(const QStringList& names) {
    m_out.setRunning(true);
    m_names = names;
    std::stable_sort(m_names.begin(), m_names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    m_timer.setInterval(Interval);
    m_timer.setEnabled(true);
}

void SlideShow::stop() {
    m_out.setRunning(false);
    m_timer.setEnabled(false);
}

void SlideShow::tick() {
    if (m_index >= 0 && m_index < m_names.size()) {
        const QString& name = m_names[m_index];
        m_out.setLabel(QStringLiteral("%1 (%2/%3)").arg(name).arg(m_index + 1).arg(m_names.size()));
        // The index moves on before the picture loads, so a slide that fails to load is
        // skipped rather than retried at every tick.
        ++m_index;
        m_out.showSlide(name);
        return;
    }
    m_index = 0;
    if (!m_out.loop()) {
        m_timer.setEnabled(false);
        m_out.setRunning(false);
    }
}

} // namespace tq::imaging
