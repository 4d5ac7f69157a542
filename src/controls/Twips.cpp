/*
 * Converts between twips and pixels using the horizontal dpi of a widget, the primary screen or,
 * failing both, 96.
 */
#include "controls/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace tq::controls {

static double dpiOf(const QWidget* widget) {
    if (widget)
        return widget->logicalDpiX();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInchX();
    return 96.0;
}

// Rounds to the nearest pixel: 1000 twips at 96 dpi give 67.
int twipsToPixels(double twips, const QWidget* widget) {
    return static_cast<int>(std::lround(twips * dpiOf(widget) / 1440.0));
}

double pixelsToTwips(int pixels, const QWidget* widget) { return pixels * 1440.0 / dpiOf(widget); }

} // namespace tq::controls
