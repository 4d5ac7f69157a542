/*
 * Measures and paints a label's text under one shared wrapping rule, so the line breaks counted
 * for the height follow the same rule as those drawn.
 */
#include "archive/WrappingLabel.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace tq::archive {

namespace {

QTextOption wrapping() {
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

} // namespace

int WrappingLabel::heightForWidth(int width) const {
    // Laid out as paintEvent draws it: QLabel's own word wrap cannot break inside a path.
    QTextLayout layout(text(), font());
    layout.setTextOption(wrapping());
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text this line takes, so it is set before the height is read
        // and the next line created.
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(height));
}

void WrappingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    painter.drawText(QRectF(contentsRect()), text(), wrapping());
}

} // namespace tq::archive
