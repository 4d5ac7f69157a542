/*
 * Computes the main window's control rectangles from its client size and bar heights. The scale is
 * settled first, then the middle band is measured in logical units and rounded back to pixels,
 * while the bars keep their pixel heights.
 */
#include "app/Layout.h"

#include <algorithm>
#include <cmath>

namespace tq {

// Each axis is judged alone. At 15 twips per pixel, 400 x 500 pixels gives 6000 x 7500 units: x is
// too small and becomes 7405 / 400 = 18.5125, y stays 15. Counting at least one pixel avoids
// division by zero.
LogicalScale logicalScale(QSize clientPixels, double twipsPerPixel) {
    LogicalScale scale{twipsPerPixel, twipsPerPixel};
    const int w = std::max(clientPixels.width(), 1);
    const int h = std::max(clientPixels.height(), 1);
    if (w * twipsPerPixel < MinimumLogicalWidth)
        scale.unitsPerPixelX = MinimumLogicalWidth / w;
    if (h * twipsPerPixel < MinimumLogicalHeight)
        scale.unitsPerPixelY = MinimumLogicalHeight / h;
    return scale;
}

ClientLayout layoutClient(QSize clientPixels, const BandHeights& bands, double twipsPerPixel) {
    const LogicalScale scale = logicalScale(clientPixels, twipsPerPixel);
    const auto toUnitsY = [&](int px) { return px * scale.unitsPerPixelY; };
    const auto toPixelsX = [&](double units) {
        return static_cast<int>(std::lround(units / scale.unitsPerPixelX));
    };
    const auto toPixelsY = [&](double units) {
        return static_cast<int>(std::lround(units / scale.unitsPerPixelY));
    };

    // The same steps in logical units as at full size: that the result lands on the same
    // pixels whatever the scale is what keeps a shrunk window in proportion.
    const double clientWidth = clientPixels.width() * scale.unitsPerPixelX;
    const double clientHeight = toUnitsY(clientPixels.height());
    const double top = toUnitsY(bands.toolBar) + toUnitsY(bands.launchBar);
    // Bands taller than the client area leave a height of zero, not a negative one.
    const double height = std::max(0.0, clientHeight - top - toUnitsY(bands.statusBar));
    const double treeWidth = clientWidth * 0.25;

    ClientLayout layout;
    const int w = clientPixels.width();
    const int topPx = toPixelsY(top);
    const int heightPx = toPixelsY(height);
    const int treePx = toPixelsX(treeWidth);
    layout.toolBar = QRect(0, 0, w, bands.toolBar);
    layout.launchBar = QRect(0, bands.toolBar, w, bands.launchBar);
    layout.tree = QRect(0, topPx, treePx, heightPx);
    // The list takes the pixels the rounded tree leaves: at 801 wide and 15 units per pixel, 200
    // and 601.
    layout.list = QRect(treePx, topPx, std::max(0, w - treePx), heightPx);
    layout.statusBar = QRect(0, clientPixels.height() - bands.statusBar, w, bands.statusBar);
    return layout;
}

} // namespace tq
