/*
 * Keeps a node's keys as item data in column 0 and walks the tree recursively to search, count and
 * list nodes. No index is held, so a lookup or count goes through the items afresh. The static
 * helpers handle one branch; the tree-wide functions run them over each top-level item in turn.
 */
#include "controls/TreeNodes.h"

#include <QIcon>
#include <QTreeWidget>

namespace tq::controls {

QString nodeKey(const QTreeWidgetItem* node) {
    return node->data(0, NodeKeyRole).toString();
}

void setNodeKey(QTreeWidgetItem* node, const QString& key) {
    node->setData(0, NodeKeyRole, key);
}

QString nodeImage(const QTreeWidgetItem* node) {
    return node->data(0, NodeImageRole).toString();
}

QString nodeExpandedImage(const QTreeWidgetItem* node) {
    return node->data(0, NodeExpandedImageRole).toString();
}

void setNodeImage(QTreeWidgetItem* node, const QString& imageKey, const QIcon& icon) {
    node->setData(0, NodeImageRole, imageKey);
    node->setIcon(0, icon);
}

// Stores the key only; the icon on show does not change.
void setNodeExpandedImage(QTreeWidgetItem* node, const QString& imageKey) {
    node->setData(0, NodeExpandedImageRole, imageKey);
}

QString nodeFullPath(const QTreeWidgetItem* node) {
    QString path = node->text(0);
    // Climbs to the top level, putting one ancestor in front each time: "c", then "b\c", then
    // "a\b\c".
    for (const QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        path.prepend(p->text(0) + u'\\');
    return path;
}

static QTreeWidgetItem* findIn(QTreeWidgetItem* node, const QString& key) {
    // Keys may be empty, so an empty key matches nothing rather than the first node without one.
    // Parents are tested before children, and the first match wins.
    if (!key.isEmpty() && nodeKey(node).compare(key, Qt::CaseInsensitive) == 0)
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QTreeWidgetItem* found = findIn(node->child(i), key))
            return found;
    return nullptr;
}

QTreeWidgetItem* findNodeByKey(const QTreeWidget& tree, const QString& key) {
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        if (QTreeWidgetItem* found = findIn(tree.topLevelItem(i), key))
            return found;
    return nullptr;
}

static int countBelow(const QTreeWidgetItem* node) {
    // The node itself is not counted: two children, one with three leaves, give 2 + 3 = 5.
    int n = node->childCount();
    for (int i = 0; i < node->childCount(); ++i)
        n += countBelow(node->child(i));
    return n;
}

int nodeCount(const QTreeWidget& tree) {
    int n = tree.topLevelItemCount();
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        n += countBelow(tree.topLevelItem(i));
    return n;
}

static void addShown(const QTreeWidgetItem* node, int depth, QStringList& lines) {
    // A node without text ends its branch here, so its children are left out too.
    if (node->text(0).isEmpty())
        return;
    lines << QString(2 * depth, u' ') + node->text(0);
    if (!node->isExpanded())
        return;
    for (int i = 0; i < node->childCount(); ++i)
        addShown(node->child(i), depth + 1, lines);
}

QStringList shownBranch(const QTreeWidgetItem* node) {
    QStringList lines;
    if (node)
        addShown(node, 0, lines);
    return lines;
}

} // namespace tq::controls
