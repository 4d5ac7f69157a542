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

// A bar's steps for a frame `frameTwips` long: a line (an arrow, a wheel line) is a tenth of
// the frame, a page (a click in the trough) the frame less a line; at least one twip each.
struct ScrollSteps {
    int line = 1;
    int page = 1;
};
ScrollSteps scrollSteps(double frameTwips);

// The size a picture shows at when fitted to the frame: its own when it fits, else shrunk into
// the frame with its proportions kept (never below a pixel).
QSize fittedSize(QSize picture, QSize frame);

} // namespace tq::imaging
