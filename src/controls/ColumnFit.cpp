#include "controls/ColumnFit.h"

#include "controls/ListModel.h"

#include <algorithm>

namespace tq::controls {

TextWidthEstimate::TextWidthEstimate(const QFontMetrics& metrics)
    : m_metrics(metrics), m_advances(0x10000, -1) {}

int TextWidthEstimate::operator()(QStringView text) {
    int width = 0;
    for (const QChar c : text) {
        if (c.isSurrogate()) {
            // The widest character loads every fallback font: asked only when needed.
            if (m_surrogateWidth < 0)
                m_surrogateWidth = m_metrics.maxWidth();
            width += m_surrogateWidth;
            continue;
        }
        int16_t& advance = m_advances[c.unicode()];
        if (advance < 0)
            advance = static_cast<int16_t>(std::clamp(m_metrics.horizontalAdvance(c), 0, 0x7FFF));
        width += advance;
    }
    return width;
}

WidestTexts::WidestTexts(TextWidthEstimate& estimate, int count)
    : m_estimate(estimate), m_count(count) {
    m_widest.reserve(static_cast<size_t>(count) + 1);
}

// The `count` widest so far, narrowest first: a row only enters by beating the first.
void WidestTexts::take(int row, QStringView text) {
    // Neighbouring rows often share a text (a date, a type): it is estimated once.
    if (m_lastWidth < 0 || text != QStringView(m_lastText)) {
        m_lastText.assign(text.utf16(), static_cast<size_t>(text.size()));
        m_lastWidth = m_estimate(text);
    } else if (static_cast<int>(m_widest.size()) == m_count) {
        return; // an equal text adds nothing once the list is full
    }
    if (static_cast<int>(m_widest.size()) == m_count && m_lastWidth <= m_widest.front().first)
        return;
    const std::pair<int, int> entry{m_lastWidth, row};
    m_widest.insert(
        std::upper_bound(m_widest.begin(), m_widest.end(), entry,
                         [](const auto& a, const auto& b) { return a.first < b.first; }),
        entry);
    if (static_cast<int>(m_widest.size()) > m_count)
        m_widest.erase(m_widest.begin());
}

std::vector<int> WidestTexts::rows() const {
    std::vector<int> result;
    result.reserve(m_widest.size());
    for (auto it = m_widest.rbegin(); it != m_widest.rend(); ++it)
        result.push_back(it->second);
    return result;
}

std::vector<int> widestRows(const ListModel& rows, int column, TextWidthEstimate& estimate,
                            int count) {
    WidestTexts widest(estimate, count);
    rows.forEachText(column, [&](int row, QStringView text) { widest.take(row, text); });
    return widest.rows();
}

} // namespace tq::controls
