#pragma once

#include <QFontMetrics>
#include <QStringView>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tq::controls {

class ListModel;

// A cheap estimate of a text's width in one font: the sum of its characters' advances, each
// character measured once. Kerning and shaping are left out, so an estimate is close to the
// real width and rarely below it; characters outside the Basic Multilingual Plane count as the
// font's widest character.
class TextWidthEstimate {
public:
    explicit TextWidthEstimate(const QFontMetrics& metrics);

    int operator()(QStringView text);

private:
    QFontMetrics m_metrics;
    std::vector<int16_t> m_advances; // per UTF-16 unit, -1 until measured
    int m_surrogateWidth = -1;       // measured at the first surrogate
};

// The rows whose texts are estimated the widest among those it is given, at most `count` of
// them: the few a column's width is then measured exactly on. Texts may come in parts (a huge
// list fitted a slice at a time).
class WidestTexts {
public:
    WidestTexts(TextWidthEstimate& estimate, int count);

    void take(int row, QStringView text);
    // Widest first.
    std::vector<int> rows() const;

private:
    TextWidthEstimate& m_estimate;
    int m_count;
    std::vector<std::pair<int, int>> m_widest; // (estimate, row), narrowest first
    std::u16string m_lastText; // kept in one buffer: a name list has as many texts as rows
    int m_lastWidth = -1;
};

// The rows of `column` whose texts are estimated the widest, at most `count` of them, widest
// first.
std::vector<int> widestRows(const ListModel& rows, int column, TextWidthEstimate& estimate,
                            int count);

} // namespace tq::controls
