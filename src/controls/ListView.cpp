#include "controls/ListView.h"

#include "controls/CellPainting.h"
#include "controls/ColumnFit.h"
#include "controls/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <utility>

namespace tq::controls {

namespace {

// Each column's width is measured exactly on the texts estimated the widest.
constexpr int Candidates = 8;
// A fill of more rows than this is fitted to its first rows at once (what the first screen
// shows) and to the rest in slices of rows from the event loop.
constexpr int FitAtOnceRows = 200000;
constexpr int FirstRows = 256;
constexpr int SliceRows = 65536;

} // namespace

struct ListView::LateFit {
    explicit LateFit(const QFontMetrics& metrics) : estimate(metrics) {}
    TextWidthEstimate estimate;
    ListModel::RowPlaces places;
    int column = 0;
    int next = 0; // the next shown row of the column
    std::optional<WidestTexts> widest;
};

ListView::ListView(QWidget* parent)
    : QTreeView(parent), m_model(new ListModel(this)), m_fitTimer(new QTimer(this)) {
    m_fitTimer->setSingleShot(true);
    m_fitTimer->setInterval(0);
    connect(m_fitTimer, &QTimer::timeout, this, &ListView::fitSlice);
    // Rows that come or go end a fit on its way (a fill that ends starts its own); a new order
    // starts the column on its way again.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, &ListView::dropLateFit);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeInserted, this, &ListView::dropLateFit);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &ListView::dropLateFit);
    connect(m_model, &QAbstractItemModel::columnsAboutToBeInserted, this, &ListView::dropLateFit);
    connect(m_model, &QAbstractItemModel::columnsAboutToBeRemoved, this, &ListView::dropLateFit);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] {
        if (!m_lateFit)
            return;
        m_lateFit->places = m_model->rowPlaces();
        m_lateFit->next = 0;
        m_lateFit->widest.reset();
    });
    setModel(m_model);
    setItemDelegate(new CellPainting(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSortingEnabled(false); // the program sorts through the model's own settings
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, &ListView::columnClicked);
    connect(header(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        if (m_applyingWidths || m_view.isEmpty() || column >= m_model->columnCountOf())
            return;
        m_userWidths[m_view][m_model->column(column).key] = pixelsToTwips(size, this);
    });
    connect(m_model, &ListModel::sortChanged, this, &ListView::showSortArrow);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ListView::showSortArrow);
    showSortArrow();
}

// The header only shows the arrow: the view's own sorting stays off, the model sorts.
void ListView::showSortArrow() {
    header()->setSortIndicatorShown(m_model->isSorted());
    header()->setSortIndicator(m_model->isSorted() ? m_model->sortColumn() : -1,
                               m_model->sortOrder());
}

void ListView::clearColumns() {
    const QScopedValueRollback ours(m_applyingWidths, true);
    m_model->clearColumns();
}

void ListView::addColumn(const QString& key, const QString& text, double widthTwips,
                         ColumnAlignment alignment, ColumnOrder order) {
    const QScopedValueRollback ours(m_applyingWidths, true);
    m_model->addColumn(ListColumn{key, text, widthTwips, alignment, order});
    if (!m_model->inBatch())
        header()->resizeSection(m_model->columnCountOf() - 1, twipsToPixels(widthTwips, this));
}

void ListView::beginFill(const QString& view) {
    const QScopedValueRollback ours(m_applyingWidths, true);
    m_view = view;
    if (hasFocus() && isVisible()) {
        // Hiding hands the focus to the next widget; endFill takes it back unless the user
        // has moved it meanwhile (a fill whose rows come late).
        setVisible(false);
        m_refocus = true;
        m_focusHandedTo = QApplication::focusWidget();
    } else {
        setVisible(false);
    }
    m_model->beginBatch();
}

void ListView::endFill() {
    const QScopedValueRollback ours(m_applyingWidths, true);
    m_model->endBatch();
    applyColumnWidths();
    setVisible(true);
    if (std::exchange(m_refocus, false) && QApplication::focusWidget() == m_focusHandedTo)
        setFocus(Qt::OtherFocusReason);
}

QHash<QString, double> ListView::userColumnWidths(const QString& view) const {
    return m_userWidths.value(view);
}

void ListView::setUserColumnWidths(const QString& view, const QHash<QString, double>& widths) {
    // Replaces the whole set of the view; the header follows at the next endFill or font change.
    m_userWidths[view] = widths;
}

void ListView::applyColumnWidths() {
    dropLateFit();
    const QHash<QString, double> user = m_userWidths.value(m_view);
    const int rows = m_model->rowCountOf();
    const bool atOnce = rows <= FitAtOnceRows;
    TextWidthEstimate estimate(fontMetrics());
    ListModel::RowPlaces places = atOnce ? ListModel::RowPlaces() : m_model->rowPlaces();
    for (int i = 0; i < m_model->columnCountOf(); ++i) {
        const ListColumn& column = m_model->column(i);
        const auto set = user.find(column.key);
        if (set != user.end()) {
            header()->resizeSection(i, twipsToPixels(*set, this));
            continue;
        }
        std::vector<int> widest;
        if (atOnce) {
            widest = widestRows(*m_model, i, estimate, Candidates);
        } else {
            WidestTexts first(estimate, Candidates);
            m_model->forEachText(i, 0, FirstRows, places,
                                 [&](int row, QStringView text) { first.take(row, text); });
            widest = first.rows();
        }
        header()->resizeSection(
            i, std::max(twipsToPixels(column.widthTwips, this), measuredWidth(i, widest)));
    }
    if (atOnce)
        return;
    m_lateFit = std::make_shared<LateFit>(fontMetrics());
    m_lateFit->places = std::move(places);
    m_fitTimer->start();
}

// Every row's text is estimated cheaply; only the few estimated widest are measured the way
// the view draws them (check box, margins), so a fill of many rows costs little more.
int ListView::measuredWidth(int column, const std::vector<int>& rows) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int width = header()->sectionSizeHint(column);
    for (const int row : rows)
        width =
            std::max(width, itemDelegate()->sizeHint(option, m_model->index(row, column)).width());
    return width;
}

// A column's rows are taken a slice at a time where that costs in proportion to the slice,
// else all at once; when the column is done its width is set, unless the user set it by hand
// meanwhile.
void ListView::fitSlice() {
    if (!m_lateFit)
        return;
    const std::shared_ptr<LateFit> fit = m_lateFit;
    const int rows = m_model->rowCountOf();
    if (!fit->widest)
        fit->widest.emplace(fit->estimate, Candidates);
    const int count = m_model->textsCostPerRow(fit->column) ? std::min(SliceRows, rows - fit->next)
                                                            : rows - fit->next;
    m_model->forEachText(fit->column, fit->next, count, fit->places,
                         [&](int row, QStringView text) { fit->widest->take(row, text); });
    fit->next += count;
    if (fit->next >= rows) {
        const ListColumn& column = m_model->column(fit->column);
        if (!m_userWidths.value(m_view).contains(column.key)) {
            const QScopedValueRollback ours(m_applyingWidths, true);
            header()->resizeSection(fit->column,
                                    std::max(twipsToPixels(column.widthTwips, this),
                                             measuredWidth(fit->column, fit->widest->rows())));
        }
        ++fit->column;
        fit->next = 0;
        fit->widest.reset();
    }
    if (m_lateFit != fit)
        return; // the resizing ended it
    if (fit->column >= m_model->columnCountOf())
        m_lateFit.reset();
    else
        m_fitTimer->start();
}

void ListView::dropLateFit() {
    m_lateFit.reset();
    m_fitTimer->stop();
}

void ListView::changeEvent(QEvent* event) {
    QTreeView::changeEvent(event);
    // Texts in a new font need other widths; the user's own widths stay.
    if (event->type() == QEvent::FontChange && m_model->columnCountOf() > 0) {
        // Without this guard each refitted width would be stored as the user's and would stop
        // following the texts.
        const QScopedValueRollback ours(m_applyingWidths, true);
        applyColumnWidths();
    }
}

int ListView::selectedRow() const {
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return -1;
    return current.row();
}

void ListView::setSelectedRow(int row) {
    // A row out of range, such as the -1 that selectedRow gives for none, clears the current row.
    if (row < 0 || row >= m_model->rowCountOf()) {
        setCurrentIndex(QModelIndex());
        return;
    }
    setCurrentIndex(m_model->index(row, 0));
}

std::vector<int> ListView::chosenRows() const {
    std::vector<int> rows;
    if (m_model->checkBoxes())
        for (int row = 0; row < m_model->rowCountOf(); ++row)
            if (m_model->isChecked(row))
                rows.push_back(row);
    if (rows.empty() && selectionModel()) {
        for (const QModelIndex& index : selectionModel()->selectedIndexes())
            rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    }
    if (rows.empty() && selectedRow() >= 0)
        rows.push_back(selectedRow());
    return rows;
}

ListMarks ListView::marks() const {
    ListMarks marks;
    const int current = selectedRow();
    if (current >= 0)
        marks.current = m_model->cell(current, 0);
    if (m_model->checkBoxes())
        for (int row = 0; row < m_model->rowCountOf(); ++row)
            if (m_model->isChecked(row))
                marks.checked.append(m_model->cell(row, 0));
    return marks;
}

// Names are matched exactly: a folder may hold names that differ only in case.
void ListView::restoreMarks(const ListMarks& marks) {
    if (marks.isEmpty())
        return;
    // Each name leaves the set at its first match, so of several rows with the same text only the
    // first is checked.
    QSet<QString> checked(marks.checked.begin(), marks.checked.end());
    int current = -1;
    std::vector<int> checkedRows;
    // A text is made of a row's view only while checked names are still looked for.
    m_model->forEachText(0, [&](int row, QStringView text) {
        if (current < 0 && !marks.current.isEmpty() && text == marks.current)
            current = row;
        if (!checked.isEmpty() && checked.remove(text.toString()))
            checkedRows.push_back(row);
    });
    // The boxes are checked after the walk, so the model is not changed while its texts are being
    // visited.
    for (const int row : checkedRows)
        m_model->setChecked(row, true);
    if (current >= 0) {
        setSelectedRow(current);
        scrollTo(currentIndex());
    }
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
    // Starting at minus the scroll offset makes the lines move with the columns. With offset 30
    // and widths 100 and 60, x becomes 70 and then 130, and the lines fall at 69 and 129. Sections
    // are taken in visual order, so moved columns keep their lines at their edges.
    int x = -header()->offset();
    for (int i = 0; i < header()->count(); ++i) {
        x += header()->sectionSize(header()->logicalIndex(i));
        painter->drawLine(x - 1, r.top(), x - 1, r.bottom());
    }
    painter->restore();
}

void ListView::mouseReleaseEvent(QMouseEvent* event) {
    // The base class goes first, so a check box has already toggled when listClicked is emitted.
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit listClicked();
}

} // namespace tq::controls
