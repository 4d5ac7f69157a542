#include "controls/CellPainting.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>

#include <optional>

namespace tq::controls {

namespace {

// What the style's text drawing comes to for a text on one line that fits its place: the place
// less the focus frame's margin each side, a line as wide as that, the text's box aligned in it
// up and down and started at its left edge (the line aligns the text sideways itself). Where
// the text is laid out in `layout`; none when the text is not such a text.
std::optional<QPointF> layOutOneLine(QTextLayout& layout, const QStyleOptionViewItem& option,
                                     const QStyle& style, const QRect& place) {
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect textRect = place.adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    layout.setText(option.text);
    layout.setFont(option.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(textRect.width());
        line.setPosition(QPointF(0, 0));
    }
    const bool oneLine = line.isValid() && !layout.createLine().isValid();
    layout.endLayout();
    if (!oneLine || line.naturalTextWidth() > textRect.width())
        return std::nullopt; // cut short or on several lines: the style's own way
    const QRectF bounds = layout.boundingRect();
    if (bounds.height() > textRect.height())
        return std::nullopt;
    const QRect box = QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment,
                                          bounds.size().toSize(), textRect);
    return QPointF(textRect.x(), box.top());
}

} // namespace

void CellPainting::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const bool wholeCell = cell.showDecorationSelected && !(cell.state & QStyle::State_HasFocus) &&
                           !(cell.features & QStyleOptionViewItem::WrapText) &&
                           !cell.text.isEmpty() && !cell.text.contains(QChar::LineSeparator);
    if (!wholeCell) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = cell.widget;
    const QStyle& style = widget ? *widget->style() : *QApplication::style();
    // Everything but the text, as the style draws it. Where the selection covers whole cells
    // the text's place is the rest of the cell beside the check box, with or without a text.
    QStyleOptionViewItem bare = cell;
    bare.text.clear();
    bare.features &= ~QStyleOptionViewItem::HasDisplay;
    const QRect place = style.subElementRect(QStyle::SE_ItemViewItemText, &bare, widget);
    QTextLayout layout;
    const std::optional<QPointF> at = layOutOneLine(layout, cell, style, place);
    if (!at) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    style.drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);
    QPalette::ColorGroup group =
        cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setPen(cell.palette.color(
        group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(painter, *at);
    painter->restore();
}

} // namespace tq::controls
