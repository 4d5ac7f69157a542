#include "controls/ListView.h"

#include "controls/Twips.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace tq::controls {

ListView::ListView(QWidget* parent) : QTreeView(parent), m_model(new ListModel(this)) {
    setModel(m_model);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSortingEnabled(false); // the program sorts through the model's own settings
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, &ListView::columnClicked);
}

void ListView::clearColumns() { m_model->clearColumns(); }

void ListView::addColumn(const QString& key, const QString& text, double widthTwips,
                         ColumnAlignment alignment) {
    m_model->addColumn(ListColumn{key, text, widthTwips, alignment});
    if (!m_model->inBatch())
        header()->resizeSection(m_model->columnCountOf() - 1, twipsToPixels(widthTwips, this));
}

void ListView::beginFill() {
    setVisible(false);
    m_model->beginBatch();
}

void ListView::endFill() {
    m_model->endBatch();
    for (int i = 0; i < m_model->columnCountOf(); ++i)
        header()->resizeSection(i, twipsToPixels(m_model->column(i).widthTwips, this));
    setVisible(true);
}

int ListView::selectedRow() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return -1;
    return current.row();
}

void ListView::setSelectedRow(int row) {
    if (row < 0 || row >= m_model->rowCountOf()) {
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentIndex(m_model->index(row, 0));
}

int ListView::rowAt(const QPoint& viewportPos) const {
    const QModelIndex index = indexAt(viewportPos);
    return index.isValid() ? index.row() : -1;
}

void ListView::setGridLines(bool on) {
    m_gridLines = on;
    viewport()->update();
}

void ListView::setFullRowSelect(bool on) {
    m_fullRowSelect = on;
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setAllColumnsShowFocus(on);
}

void ListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index) const {
    QTreeView::drawRow(painter, option, index);
    if (!m_gridLines)
        return;
    painter->save();
    painter->setPen(palette().color(QPalette::Mid));
    const QRect r = option.rect;
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    int x = -header()->offset();
    for (int i = 0; i < header()->count(); ++i) {
        x += header()->sectionSize(header()->logicalIndex(i));
        painter->drawLine(x - 1, r.top(), x - 1, r.bottom());
    }
    painter->restore();
}

void ListView::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit listClicked();
}

} // namespace tq::controls
