#pragma once

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

namespace tq::test {

// A left click on a header's section, as the mouse gives it: press and release on its left part.
inline void clickHeader(QHeaderView& header, int section) {
    const QPoint at(header.sectionViewportPosition(section) + 5, header.height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, header.viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, header.viewport()->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(header.viewport(), &press);
    QApplication::sendEvent(header.viewport(), &release);
}

} // namespace tq::test
