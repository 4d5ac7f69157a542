#pragma once

#include <QSize>

namespace tq::imaging {

// Which of the viewer's scroll bars show for a picture in the frame: each bar when the picture
// is larger than the frame that way (not when exactly as large), the corner box with either.
struct BarsShown {
    bool vertical = false;
    bool horizontal = false;
    bool corner = false;
    bool operator==(const BarsShown&) const = default;
};
BarsShown barsFor(QSize picture, QSize frame);

// A bar's maximum in twips: far enough to bring the picture's far edge to the frame's edge and
// no further (the bar's `minimum` when the picture fits).
int scrollMaximum(double pictureTwips, double frameTwips, int minimum);

} // namespace tq::imaging
