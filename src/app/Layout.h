#pragma once

#include <QRect>
#include <QSize>

namespace tq {

// Heights of the three bands the bars occupy, in pixels. A band keeps its height whether its
// bar is shown or not.
struct BandHeights {
    int toolBar = 0;
    int launchBar = 0;
    int statusBar = 0;
};

// Where each control of the client area goes, in pixels.
struct ClientLayout {
    QRect toolBar;
    QRect launchBar;
    QRect tree;
    QRect list;
    QRect statusBar;
};

// The smallest logical client size: a smaller window counts its client area as this many
// units (twips otherwise), so the controls keep their proportions however small it gets.
constexpr double MinimumLogicalWidth = 7405;
constexpr double MinimumLogicalHeight = 6000;

// The window's coordinate scale for a client area of `clientPixels`: units per pixel along x
// and y. `twipsPerPixel` is the screen's (15 at 96 dpi).
struct LogicalScale {
    double unitsPerPixelX;
    double unitsPerPixelY;
};
LogicalScale logicalScale(QSize clientPixels, double twipsPerPixel);

// The toolbar and the launch bar stacked at the top, the status bar at the bottom, the tree
// in the left quarter of the band between them and the list in the rest. Measures are taken
// in the window's logical units and mapped back to pixels; nothing overlaps and nothing is
// left uncovered between the bands however small the client area is.
ClientLayout layoutClient(QSize clientPixels, const BandHeights& bands, double twipsPerPixel);

} // namespace tq
