#pragma once

class QWidget;
class QRect;

namespace tq::controls {

// The program's measures are twips: 1/1440 inch, 15 twips to a pixel at 96 dpi.
// Pixels scale with the screen's logical dpi (that of `widget`, or the primary screen).
int twipsToPixels(double twips, const QWidget* widget = nullptr);
double pixelsToTwips(int pixels, const QWidget* widget = nullptr);

} // namespace tq::controls
