#pragma once

#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>

#include <memory>

class QTextLayout;

namespace tq::controls {

// Draws a report list's cells exactly as the style's own item delegate does, with each text
// laid out once instead of three times (once to measure its cell, once to see whether it must
// be cut short, once to draw it): the text shaping is the greater part of drawing a list. A
// text laid out is kept for the next cell that shows the same text in the same place (a list's
// dates, types and sizes repeat from row to row). The shortcut applies where the text's place
// does not depend on the text, which is where the selection covers whole cells (full-row
// select), under the toolkit's own Fusion style; a text that has to be cut short, that holds
// more than one line or does not fit the row's height, cells drawn otherwise and every cell
// under another style are drawn by the style itself.
class CellPainting : public QStyledItemDelegate {
public:
    explicit CellPainting(QObject* parent = nullptr);
    ~CellPainting() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The style's size for the cell, kept for the next cell of the same text, font, picture size
    // and features: a tree fitted to its names asks for every node's size at each change.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    struct Key {
        QString text;
        QFont font;
        QSize place;
        int margin; // the style's beside the text
        int alignment;
        Qt::LayoutDirection direction;
        bool operator==(const Key&) const = default;
    };
    struct Laid;
    struct SizeKey {
        QString text;
        QFont font;
        QSize decoration;
        int features;
        int decorationPosition;
        Qt::LayoutDirection direction;
        const QStyle* style;
        bool operator==(const SizeKey&) const = default;
    };

private:
    // The text of `cell` laid out for `place` as the style lays it out; null when the style
    // must draw it itself.
    const Laid* laidOut(const QStyleOptionViewItem& cell, const QStyle& style,
                        const QRect& place) const;

    mutable QHash<Key, std::shared_ptr<const Laid>> m_laid;
    mutable QHash<SizeKey, QSize> m_sizes;
};

size_t qHash(const CellPainting::Key& key, size_t seed = 0) noexcept;
size_t qHash(const CellPainting::SizeKey& key, size_t seed = 0) noexcept;

} // namespace tq::controls
