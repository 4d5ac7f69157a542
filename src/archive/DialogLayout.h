#pragma once

#include "controls/Twips.h"

#include <QScreen>
#include <QWidget>

namespace tq::archive {

// Places a control at its left, top, width and height in twips.
inline void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(controls::twipsToPixels(left, widget), controls::twipsToPixels(top, widget),
                        controls::twipsToPixels(width, widget),
                        controls::twipsToPixels(height, widget));
}

// A fixed-size dialog box centred on the screen: no minimise or maximise buttons, client area
// in twips.
inline void fixDialogSize(QWidget* dialog, int width, int height) {
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setFixedSize(controls::twipsToPixels(width, dialog),
                         controls::twipsToPixels(height, dialog));
    if (const QScreen* screen = dialog->screen())
        dialog->move(screen->availableGeometry().center() - dialog->rect().center());
}

} // namespace tq::archive
