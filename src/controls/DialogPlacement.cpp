#include "controls/DialogPlacement.h"

#include "controls/Twips.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTabWidget>
#include <QWidget>

namespace tq::controls {

namespace {

// Mirrors the hand-placed children of `parent` across `width`. Only plain holders are entered:
// lists, fields and the like lay out their own insides, right to left by themselves.
void mirrorChildren(QWidget* parent, int width) {
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() ||
            (parent->layout() && parent->layout()->indexOf(child) >= 0))
            continue;
        child->move(width - child->x() - child->width(), child->y());
        const QByteArray kind = child->metaObject()->className();
        if (kind == "QWidget" || kind == "QFrame" || qobject_cast<QGroupBox*>(child)) {
            mirrorChildren(child, child->width());
        } else if (auto* tabs = qobject_cast<QTabWidget*>(child)) {
            // Pages are measured from the tab control's corner, inside its one-pixel frame.
            for (int i = 0; i < tabs->count(); ++i)
                mirrorChildren(tabs->widget(i), tabs->width() - 2);
        }
    }
}

} // namespace

void mirrorForRightToLeft(QWidget* dialog) {
    if (dialog->isRightToLeft())
        mirrorChildren(dialog, dialog->width());
}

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
