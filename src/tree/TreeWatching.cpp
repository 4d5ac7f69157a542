// The tree follows changes of the folders it has read: each read node's folder is watched, and
// what the watches see is read again once gathered.
#include "controls/TreeNodes.h"
#include "platform/Clock.h"
#include "platform/Drives.h"
#include "tree/FolderTree.h"
#include "tree/ShownRowsAnchor.h"
#include "tree/TreePaths.h"
#include "window/FileManagerContext.h"

#include <QSignalBlocker>
#include <QTreeWidget>

#include <vector>

namespace tq {

using namespace controls;

void FolderTree::watchNode(QTreeWidgetItem* node) {
    if (!m_changes)
        m_changes = std::make_unique<ChangeGathering>(m_services.clock, WatchDelayMs,
                                                      [this] { followChanges(); });
    const QString folder = BuildFullPath(nodeFullPath(node));
    if (folder.size() < 3 ||
        m_services.drives.driveType(folder.left(3)) == platform::drivetype::Remote) {
        m_watches.erase(node);
        return;
    }
    m_watches[node] = m_services.folderWatcher.watch(folder, [this, node] {
        m_changed.insert(node);
        m_changes->changed();
    });
}

void FolderTree::forgetNodes(QTreeWidgetItem* node) {
    m_watches.erase(node);
    m_changed.erase(node);
    if (const auto pending = m_pendingReads.find(node); pending != m_pendingReads.end()) {
        pending->second.abandon();
        m_pendingReads.erase(pending);
    }
    for (int i = 0; i < node->childCount(); ++i)
        forgetNodes(node->child(i));
}

void FolderTree::followChanges() {
    const std::set<QTreeWidgetItem*> changed = std::exchange(m_changed, {});
    for (QTreeWidgetItem* node : changed)
        if (m_watches.count(node)) // still in the tree: a node that goes ends its watch
            refreshNode(node);
    // A place the tree could not show before (a folder renamed, then shown under its new name)
    // may have its node now.
    if (!m_tree.currentItem())
        followLocation(m_host.location());
}

void FolderTree::watchShownNode(QTreeWidgetItem* node) {
    // A node without children counts as read: a folder made in it then gives it its first.
    if (node && node->childCount() == 0 && !m_watches.count(node))
        watchNode(node);
}

void FolderTree::refreshNode(QTreeWidgetItem* node) {
    if (!node)
        return;
    if (node->childCount() == 1 && node->child(0)->text(0).isEmpty())
        return; // not read yet: its expansion reads it
    if (BuildFullPath(nodeFullPath(node)).isEmpty())
        return; // a place, not a folder
    readLevel(node,
              [this, node](const std::vector<TreeChild>& level) { mergeChildren(node, level); });
}

// Both the children shown and the level read are in the level's order, so one walk keeps the
// children still there, drops those gone and puts new ones in their places.
void FolderTree::mergeChildren(QTreeWidgetItem* node, const std::vector<TreeChild>& level) {
    // Quietly: a node that goes while selected must not list its folder as it goes.
    const QSignalBlocker quiet(m_tree);
    // Folders come and go above the rows shown too (a busy /tmp): those rows stay still.
    ShownRowsAnchor anchor(m_tree);
    QTreeWidgetItem* current = m_tree.currentItem();
    std::set<QString> names;
    for (const TreeChild& c : level)
        names.insert(c.name);
    bool lostCurrent = false;
    for (int i = node->childCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* child = node->child(i);
        if (!child->text(0).isEmpty() && names.count(child->text(0)))
            continue;
        for (QTreeWidgetItem* up = current; up && !lostCurrent; up = up->parent())
            lostCurrent = up == child;
        forgetNodes(child);
        delete node->takeChild(i);
    }
    const ChildLooks looks = childLooks();
    int at = 0;
    for (const TreeChild& c : level) {
        QTreeWidgetItem* child = at < node->childCount() ? node->child(at) : nullptr;
        if (child && child->text(0) == c.name) {
            // A folder that gained something to show can be opened now.
            if (c.hasChildren && child->childCount() == 0 && c.kind != TreeChild::Kind::Archive)
                child->addChild(new QTreeWidgetItem);
        } else {
            node->insertChild(at, makeChild(c, looks));
        }
        ++at;
    }
    anchor.restore();
    if (lostCurrent) {
        m_tree.setCurrentItem(node);
        m_nodeFolder = BuildFullPath(nodeFullPath(node));
    }
}

} // namespace tq
