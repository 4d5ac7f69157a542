#pragma once

#include <QPersistentModelIndex>

#include <vector>

class QTreeView;

namespace tq {

// Holds the rows a tree view shows where they are on screen while nodes come and go: made
// before the change, restore() after it scrolls the view by as much as was inserted or removed
// above the first shown row that is still there. A change below the rows shown scrolls nothing.
class ShownRowsAnchor {
public:
    explicit ShownRowsAnchor(QTreeView& view);
    void restore();

private:
    struct Row {
        QPersistentModelIndex index;
        int top = 0; // in the viewport
    };
    QTreeView& m_view;
    std::vector<Row> m_rows;
};

} // namespace tq
