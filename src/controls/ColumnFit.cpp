#include "controls/ColumnFit.h"

#include "controls/ListModel.h"

#include <algorithm>
#include <string>
#include <utility>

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

std::vector<int> widestRows(const ListModel& rows, int column, TextWidthEstimate& estimate,
                            int count) {
    // The `count` widest so far, narrowest first: a row only enters by beating the first.
    std::vector<std::pair<int, int>> widest; // (estimate, row)
    widest.reserve(static_cast<size_t>(count) + 1);
    std::u16string lastText; // kept in one buffer: a name list has as many texts as rows
    int lastWidth = -1;
    rows.forEachText(column, [&](int row, QStringView text) {
        // Neighbouring rows often share a text (a date, a type): it is estimated once.
        if (lastWidth < 0 || text != QStringView(lastText)) {
            lastText.assign(text.utf16(), static_cast<size_t>(text.size()));
            lastWidth = estimate(text);
        } else if (static_cast<int>(widest.size()) == count) {
            return; // an equal text adds nothing once the list is full
        }
        if (static_cast<int>(widest.size()) == count && lastWidth <= widest.front().first)
            return;
        const std::pair<int, int> entry{lastWidth, row};
        widest.insert(
            std::upper_bound(widest.begin(), widest.end(), entry,
                             [](const auto& a, const auto& b) { return a.first < b.first; }),
            entry);
        if (static_cast<int>(widest.size()) > count)
            widest.erase(widest.begin());
    });
    std::vector<int> result;
    result.reserve(widest.size());
    for (auto it = widest.rbegin(); it != widest.rend(); ++it)
        result.push_back(it->second);
    return result;
}

} // namespace tq::controls
