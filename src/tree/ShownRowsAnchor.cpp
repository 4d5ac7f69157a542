#include "tree/ShownRowsAnchor.h"

#include <QScrollBar>
#include <QTreeView>

namespace tq {

ShownRowsAnchor::ShownRowsAnchor(QTreeView& view) : m_view(view) {
    const int height = view.viewport()->height();
    if (!view.isVisible() || height <= 0)
        return;
    // Every row in view, top down: the first that survives the change is the one held, so a
    // top row that goes hands its place to the next.
    QModelIndex index = view.indexAt(QPoint(view.columnViewportPosition(0) + 1, 0));
    for (; index.isValid(); index = view.indexBelow(index)) {
        const int top = view.visualRect(index).top();
        if (top >= height)
            break;
        m_rows.push_back({QPersistentModelIndex(index), top});
    }
}

void ShownRowsAnchor::restore() {
    for (const Row& row : m_rows) {
        if (!row.index.isValid())
            continue;
        const QModelIndex held = row.index;
        if (m_view.visualRect(held).top() == row.top)
            return;
        // The row that must be at the top for `held` to be back at its place: scrolling to it
        // works whether the view scrolls by rows or by pixels.
        QModelIndex first = held;
        int offset = row.top;
        while (offset > 0) {
            const QModelIndex above = m_view.indexAbove(first);
            if (!above.isValid())
                break;
            first = above;
            offset -= m_view.visualRect(first).height();
        }
        // offset <= 0: how far `first` was above the viewport's edge.
        QScrollBar& across = *m_view.horizontalScrollBar();
        const int acrossValue = across.value();
        m_view.scrollTo(first, QAbstractItemView::PositionAtTop);
        if (m_view.verticalScrollMode() == QAbstractItemView::ScrollPerPixel)
            m_view.verticalScrollBar()->setValue(m_view.verticalScrollBar()->value() - offset);
        across.setValue(acrossValue);
        return;
    }
}

} // namespace tq
