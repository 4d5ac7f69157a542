#pragma once

#include "controls/ListModel.h"

#include <QHash>
#include <QPointer>
#include <QTreeView>

#include <memory>
#include <vector>

class QTimer;

namespace tq::controls {

class TextWidthEstimate;

// What the user marked in a list, by the rows' texts: the current row and the checked rows.
struct ListMarks {
    QString current;
    QStringList checked;
    bool isEmpty() const { return current.isEmpty() && checked.isEmpty(); }
};

// A report-view list: keyed columns with twip widths, rows with a key, a text, sub-items and a
// check box, sort settings, grid lines and full-row selection. The rows live in a ListModel.
// While the rows are sorted, the sorted column's header shows the sort arrow of the order.
class ListView : public QTreeView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    ListModel& items() { return *m_model; }
    const ListModel& items() const { return *m_model; }

    // Columns, widths in twips.
    void clearColumns();
    void addColumn(const QString& key, const QString& text, double widthTwips,
                   ColumnAlignment alignment = ColumnAlignment::Left,
                   ColumnOrder order = ColumnOrder::Text);

    // Filling: hides the list and batches the rows; endFill sorts and shows it again, with the
    // keyboard focus back when the list had it and hiding handed it on. `view`
    // names the kind of listing ("Folder", "Archive"). When a fill ends, each column is as wide
    // as its design width or as the widest text of its rows needs, whichever is more; a width
    // the user set by hand in a named view is kept for that view and column instead. A fill of
    // very many rows (a huge folder) is fitted to its first rows when it ends and to all of them
    // a slice at a time from the event loop after that, so the window is not held meanwhile.
    void beginFill(const QString& view = QString());
    void endFill();
    const QString& view() const { return m_view; }
    // The columns of a huge fill are still being fitted to its rows.
    bool fitting() const { return m_lateFit != nullptr; }

    // The widths (twips, by column key) the user set by hand in `view`; setting them makes them
    // count as set by hand (widths saved by an earlier run).
    QHash<QString, double> userColumnWidths(const QString& view) const;
    void setUserColumnWidths(const QString& view, const QHash<QString, double>& widths);

    // The selected (current) row, or -1.
    int selectedRow() const;
    void setSelectedRow(int row);
    // The rows a command on files acts on: the ticked rows when any are ticked, else the
    // selected rows (Ctrl and Shift with a click, Ctrl+A), else the current row; as the list
    // shows them, top down.
    std::vector<int> chosenRows() const;

    // The current and checked rows by their texts; restoreMarks marks the rows of those texts
    // again after the rows were listed anew (names that are gone are left out).
    ListMarks marks() const;
    void restoreMarks(const ListMarks& marks);

    // The row under a point of the viewport, or -1 over empty space.
    int rowAt(const QPoint& viewportPos) const;

    // 3 = report, the only style the program uses.
    int viewStyle() const { return 3; }

    void setCheckBoxes(bool on) { m_model->setCheckBoxes(on); }
    bool checkBoxes() const { return m_model->checkBoxes(); }
    void setGridLines(bool on);
    bool gridLines() const { return m_gridLines; }
    void setFullRowSelect(bool on);
    bool fullRowSelect() const { return m_fullRowSelect; }

signals:
    // A click on a column header (0-based column index).
    void columnClicked(int column);
    // Any mouse click in the list, on a row or on empty space (after the check box toggles).
    void listClicked();

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct LateFit;
    void applyColumnWidths();
    void showSortArrow();
    // The width the texts of `rows` (shown indices) of `column` need, as the view draws them.
    int measuredWidth(int column, const std::vector<int>& rows);
    // One slice of the fit of a huge fill.
    void fitSlice();
    void dropLateFit();

    ListModel* m_model;
    QString m_view;
    // While a fill hides the list that had the focus: the widget Qt handed the focus to.
    QPointer<QWidget> m_focusHandedTo;
    bool m_refocus = false;
    QHash<QString, QHash<QString, double>> m_userWidths; // view -> column key -> twips
    bool m_applyingWidths = false;                       // our own resizing is not the user's
    bool m_gridLines = false;
    bool m_fullRowSelect = false;
    std::shared_ptr<LateFit> m_lateFit;
    QTimer* m_fitTimer;
};

} // namespace tq::controls
