#include "controls/CellPainting.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>

namespace tq::controls {

namespace {

// As many texts as a few screens of a list show; beyond that the kept ones go.
constexpr qsizetype KeptTexts = 512;

} // namespace

struct CellPainting::Laid {
    QTextLayout layout;
    QPointF at; // where it is drawn, from the place's top left corner
};

size_t qHash(const CellPainting::Key& key, size_t seed) noexcept {
    return qHashMulti(seed, key.text, key.font, key.place.width(), key.place.height(), key.margin,
                      key.alignment, int(key.direction));
}

size_t qHash(const CellPainting::SizeKey& key, size_t seed) noexcept {
    return qHashMulti(seed, key.text, key.font, key.decoration.width(), key.decoration.height(),
                      key.features, key.decorationPosition, int(key.direction), key.style);
}

CellPainting::CellPainting(QObject* parent) : QStyledItemDelegate(parent) {}

CellPainting::~CellPainting() = default;

// What the style's text drawing comes to for a text on one line that fits its place: the place
// less the focus frame's margin each side, a line as wide as that, the text's box aligned in it
// up and down and started at its left edge (the line aligns the text sideways itself).
const CellPainting::Laid* CellPainting::laidOut(const QStyleOptionViewItem& cell,
                                                const QStyle& style, const QRect& place) const {
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    const Key key{cell.text,     cell.font, place.size(), margin, int(cell.displayAlignment),
                  cell.direction};
    if (const auto kept = m_laid.constFind(key); kept != m_laid.constEnd())
        return kept->get();
    const QRect textRect = QRect(QPoint(), place.size()).adjusted(margin, 0, -margin, 0);
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    auto laid = std::make_shared<Laid>();
    QTextLayout& layout = laid->layout;
    layout.setText(cell.text);
    layout.setFont(cell.font);
    layout.setTextOption(textOption);
    layout.setCacheEnabled(true); // drawn again: the shaped glyphs stay
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(textRect.width());
        line.setPosition(QPointF(0, 0));
    }
    const bool oneLine = line.isValid() && !layout.createLine().isValid();
    layout.endLayout();
    const QRectF bounds = layout.boundingRect();
    std::shared_ptr<const Laid> kept;
    // Cut short, on several lines or higher than the row: the style's own way.
    if (oneLine && line.naturalTextWidth() <= textRect.width() &&
        bounds.height() <= textRect.height()) {
        const QRect box = QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment,
                                              bounds.size().toSize(), textRect);
        laid->at = QPointF(textRect.x(), box.top());
        kept = std::move(laid);
    }
    if (m_laid.size() >= KeptTexts)
        m_laid.clear();
    return m_laid.insert(key, std::move(kept))->get();
}

// A text that is not wrapped is measured on one line however wide the cell is: the size
// depends on the text and what stands beside it, not on the cell's place.
QSize CellPainting::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (index.data(Qt::SizeHintRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QStyle& style = cell.widget ? *cell.widget->style() : *QApplication::style();
    if (style.name() != QLatin1String("fusion") || (cell.features & QStyleOptionViewItem::WrapText))
        return QStyledItemDelegate::sizeHint(option, index);
    const SizeKey key{cell.text,
                      cell.font,
                      cell.decorationSize,
                      int(cell.features),
                      int(cell.decorationPosition),
                      cell.direction,
                      &style};
    if (const auto kept = m_sizes.constFind(key); kept != m_sizes.constEnd())
        return *kept;
    const QSize size = style.sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), cell.widget);
    if (m_sizes.size() >= KeptTexts)
        m_sizes.clear();
    m_sizes.insert(key, size);
    return size;
}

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
    // Only where the style is known to draw an item's text the toolkit's common way: another
    // style may draw its own.
    if (style.name() != QLatin1String("fusion")) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Everything but the text, as the style draws it. Where the selection covers whole cells
    // the text's place is the rest of the cell beside the check box, with or without a text.
    QStyleOptionViewItem bare = cell;
    bare.text.clear();
    bare.features &= ~QStyleOptionViewItem::HasDisplay;
    const QRect place = style.subElementRect(QStyle::SE_ItemViewItemText, &bare, widget);
    const Laid* laid = laidOut(cell, style, place);
    if (!laid) {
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
    laid->layout.draw(painter, place.topLeft() + laid->at);
    painter->restore();
}

} // namespace tq::controls
