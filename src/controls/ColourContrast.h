#pragma once

#include <QColor>

class QPalette;
class QWidget;

namespace tq::controls {

// Contrast as the web's accessibility guidelines measure it: from 1 (the same luminance) to 21
// (black on white). Body text wants at least 4.5.
double relativeLuminance(const QColor& colour);
double contrastRatio(const QColor& a, const QColor& b);

constexpr double ReadableContrast = 4.5;

// `wanted` where it reaches `ratio` against `background`; else the nearest colour of its hue
// that does, moved toward white on a dark background and toward black on a light one.
QColor readableOn(const QColor& wanted, const QColor& background, double ratio = ReadableContrast);

// A palette whose text is lighter than the base it is written on, as dark desktop themes set.
bool isDarkPalette(const QPalette& palette);

// Keeps the selection and the check boxes of `view` visible under dark themes: where the
// theme's highlighted text falls short of `ReadableContrast` on its highlight, or the outline
// its style draws check boxes with hardly shows on the base, the view's own palette takes
// colours that read instead, judged again whenever the palette the view inherits changes.
void keepSelectionReadable(QWidget& view);

} // namespace tq::controls
