/*
 * Works out which bars show, how far and in what steps they move, and the size of a fitted
 * picture, from sizes alone.
 */
#include "imaging/ScrollBars.h"

#include <algorithm>
#include <cmath>

namespace tq::imaging {

BarsShown barsFor(QSize picture, QSize frame) {
    BarsShown shown;
    shown.vertical = picture.height() > frame.height();
    shown.horizontal = picture.width() > frame.width();
    shown.corner = shown.vertical || shown.horizontal;
    return shown;
}

int scrollMaximum(double pictureTwips, double frameTwips, int minimum) {
    // Rounded up so the last part of a twip can be reached; capped before the cast, which is
    // undefined past int's range.
    const double overhang = std::ceil(pictureTwips - frameTwips);
    return std::max(minimum, int(std::min(overhang, 2147483647.0)));
}

ScrollSteps scrollSteps(double frameTwips) {
    ScrollSteps steps;
    steps.line = std::max(1, int(std::lround(frameTwips / 10)));
    steps.page = std::max(1, int(std::lround(frameTwips)) - steps.line);
    return steps;
}

QSize fittedSize(QSize picture, QSize frame) {
    if (picture.width() <= frame.width() && picture.height() <= frame.height())
        return picture;
    // 1000 x 1 scaled into 100 x 100 gives height 0, raised to 1.
    return picture.scaled(frame, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace tq::imaging
