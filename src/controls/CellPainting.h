#pragma once

#include <QStyledItemDelegate>

namespace tq::controls {

// Draws a report list's cells exactly as the style's own item delegate does, with each text
// laid out once instead of three times (once to measure its cell, once to see whether it must
// be cut short, once to draw it): the text shaping is the greater part of drawing a list. The
// shortcut applies where the text's place does not depend on the text, which is where the
// selection covers whole cells (full-row select); a text that has to be cut short, that holds
// more than one line or does not fit the row's height, and cells drawn otherwise, are drawn by
// the style itself.
class CellPainting : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace tq::controls
