#include "tree/FolderReveal.h"

#include "common/Helpers.h"
#include "controls/TreeNodes.h"
#include "tree/TreePaths.h"

#include <QTreeWidget>

namespace tq {

namespace {

bool samePath(const QString& a, const QString& b) {
    return AddBackslash(a).compare(AddBackslash(b), Qt::CaseInsensitive) == 0;
}

QTreeWidgetItem* childFor(QTreeWidgetItem* node, const QString& folder) {
    for (int i = 0; i < node->childCount(); ++i) {
        QTreeWidgetItem* child = node->child(i);
        if (!child->text(0).isEmpty() &&
            samePath(BuildFullPath(controls::nodeFullPath(child)), folder))
            return child;
    }
    return nullptr;
}

} // namespace

QTreeWidgetItem* revealFolderNode(QTreeWidget& tree, const QString& folder) {
    const QString target = AddBackslash(folder);
    if (target.size() < 3 || target[1] != u':')
        return nullptr;
    QTreeWidgetItem* computer = controls::findNodeByKey(tree, QStringLiteral("RDesktop"));
    if (!computer)
        return nullptr;
    QTreeWidgetItem* node = childFor(computer, target.left(3));
    // Down one component at a time: "C:\" -> "C:\Data\" -> "C:\Data\Sub\".
    qsizetype end = 2;
    while (node && end + 1 < target.size()) {
        end = target.indexOf(u'\\', end + 1);
        // A node read without subfolders may have gained some since: a placeholder has its
        // expansion read it again.
        if (node->childCount() == 0)
            node->addChild(new QTreeWidgetItem);
        node->setExpanded(true); // reads the node's children when they are not read yet
        node = childFor(node, target.left(end + 1));
    }
    return node;
}

} // namespace tq
