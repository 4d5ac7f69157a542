#pragma once

#include "controls/ListModel.h"

#include <QTreeView>

namespace tq::controls {

// A report-view list: keyed columns with twip widths, rows with a key, a text, sub-items and a
// check box, sort settings, grid lines and full-row selection. The rows live in a ListModel.
class ListView : public QTreeView {
    Q_OBJECT
public:
    explicit ListView(QWidget* parent = nullptr);

    ListModel& items() { return *m_model; }
    const ListModel& items() const { return *m_model; }

    // Columns, widths in twips.
    void clearColumns();
    void addColumn(const QString& key, const QString& text, double widthTwips,
                   ColumnAlignment alignment = ColumnAlignment::Left);

    // Filling: hides the list and batches the rows; endFill sorts and shows it again.
    void beginFill();
    void endFill();

    // The selected (current) row, or -1.
    int selectedRow() const;
    void setSelectedRow(int row);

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

private:
    ListModel* m_model;
    bool m_gridLines = false;
    bool m_fullRowSelect = false;
};

} // namespace tq::controls
