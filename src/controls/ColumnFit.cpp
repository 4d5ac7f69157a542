#include "controls/ColumnFit.h"

#include "controls/ListModel.h"

#include <algorithm>
#include <utility>

namespace tq::controls {

TextWidthEstimate::TextWidthEstimate(const QFontMetrics& metrics)
    : m_metrics(metrics), m_advances(0x10000, -1), m_surrogateWidth(metrics.maxWidth()) {}

int TextWidthEstimate::operator()(QStringView text) {
    int width = 0;
    for (const QChar c : text) {
        if (c.isSurrogate()) {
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
    QString lastText;
    int lastWidth = -1;
    for (int i = 0; i < rows.rowCountOf(); ++i) {
        const QStringList& cells = rows.row(i).cells;
        if (column >= cells.size())
            continue;
        const QString& text = cells.at(column);
        // Neighbouring rows often share a text (a date, a type): it is estimated once.
        if (lastWidth < 0 || text != lastText) {
            lastText = text;
            lastWidth = estimate(text);
        } else if (static_cast<int>(widest.size()) == count) {
            continue; // an equal text adds nothing once the list is full
        }
        if (static_cast<int>(widest.size()) == count && lastWidth <= widest.front().first)
            continue;
        const std::pair<int, int> entry{lastWidth, i};
        widest.insert(
            std::upper_bound(widest.begin(), widest.end(), entry,
                             [](const auto& a, const auto& b) { return a.first < b.first; }),
            entry);
        if (static_cast<int>(widest.size()) > count)
            widest.erase(widest.begin());
    }
    std::vector<int> result;
    result.reserve(widest.size());
    for (auto it = widest.rbegin(); it != widest.rend(); ++it)
        result.push_back(it->second);
    return result;
}

} // namespace tq::controls
