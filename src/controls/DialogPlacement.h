#pragma once

#include <QLatin1String>
#include <QPoint>
#include <QWidget>

namespace tq::controls {

// Places `widget` at a design place in twips (left, top, width, height), less `offset` pixels
// (the place of its parent inside the control the design measures from).
void placeTwips(QWidget* widget, int left, int top, int width, int height,
                QPoint offset = QPoint());

// Names `widget` and places it as placeTwips does; returns it, so that a control is made, named
// and placed in one line.
template <class W>
W* placeNamed(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QLatin1String(name));
    placeTwips(widget, left, top, width, height);
    return widget;
}

// Right to left (Arabic), a dialog placed by hand is mirrored: each control that no layout
// manages moves to the other side of what holds it, and so do the controls inside its frames,
// group boxes and tab pages. Left to right it does nothing. Called once the places are final.
void mirrorForRightToLeft(QWidget* dialog);

// Moves `window` so that it stands in the middle of its screen.
void centreOnScreen(QWidget* window);

} // namespace tq::controls
