/*
 * Works out from sizes alone which scroll bars a picture needs and how far they run.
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
    // Rounded up so that an overhang of 60.2 twips can be scrolled fully, with 61.
    const double overhang = std::ceil(pictureTwips - frameTwips);
    return std::max(minimum, int(std::min(overhang, 2147483647.0)));
}

} // namespace tq::imaging
