#pragma once

#include <QFontMetrics>
#include <QStringView>

#include <cstdint>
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
    int m_surrogateWidth = -1; // measured at the first surrogate
};

// The rows of `column` whose texts are estimated the widest, at most `count` of them, widest
// first: the few a column's width is then measured exactly on.
std::vector<int> widestRows(const ListModel& rows, int column, TextWidthEstimate& estimate,
                            int count);

} // namespace tq::controls
