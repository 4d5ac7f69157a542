#pragma once

#include <QPoint>

class QWidget;

namespace tq::controls {

// Places `widget` at a design place in twips (left, top, width, height), less `offset` pixels
// (the place of its parent inside the control the design measures from).
void placeTwips(QWidget* widget, int left, int top, int width, int height,
                QPoint offset = QPoint());

// Moves `window` so that it stands in the middle of its screen.
void centreOnScreen(QWidget* window);

} // namespace tq::controls
