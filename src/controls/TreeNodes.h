#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

class QIcon;
class QTreeWidget;
class QTreeWidgetItem;

namespace tq::controls {

// What the program's tree nodes carry besides their text: a key (unique in the tree, may be
// empty), the image-list key of the node's picture and the key of its picture while expanded.
enum TreeNodeRole {
    NodeKeyRole = Qt::UserRole + 1,
    NodeImageRole,
    NodeExpandedImageRole,
};

QString nodeKey(const QTreeWidgetItem* node);
void setNodeKey(QTreeWidgetItem* node, const QString& key);
QString nodeImage(const QTreeWidgetItem* node);
QString nodeExpandedImage(const QTreeWidgetItem* node);

// Records the node's image keys and shows `icon` (the picture of `imageKey`).
void setNodeImage(QTreeWidgetItem* node, const QString& imageKey, const QIcon& icon);
void setNodeExpandedImage(QTreeWidgetItem* node, const QString& imageKey);

// The texts of the node's ancestors and the node, top level first, joined with "\"
// ("My Computer\(C:)\Windows").
QString nodeFullPath(const QTreeWidgetItem* node);

// The node's branch as the tree shows it: the node's text, then each node shown below it (under
// expanded nodes), top down, indented by two spaces a level below `node`. Placeholders (nodes
// without text) are left out.
QStringList shownBranch(const QTreeWidgetItem* node);

// The node with `key` (compared without regard to case) anywhere in the tree, or null.
QTreeWidgetItem* findNodeByKey(const QTreeWidget& tree, const QString& key);

// The number of nodes in the whole tree.
int nodeCount(const QTreeWidget& tree);

} // namespace tq::controls
