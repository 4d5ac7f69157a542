/*
 * Turns design measurements in twips into pixel geometry for a widget, and centres windows on
 * their screen's available area.
 */
#include "controls/DialogPlacement.h"

#include "controls/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tq::controls {

// The offset is in pixels, so it is taken off after conversion, and from the position only.
void placeTwips(QWidget* widget, int left, int top, int width, int height, QPoint offset) {
    widget->setGeometry(twipsToPixels(left, widget) - offset.x(),
                        twipsToPixels(top, widget) - offset.y(), twipsToPixels(width, widget),
                        twipsToPixels(height, widget));
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    // With no screen at all the window stays put.
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

} // namespace tq::controls
