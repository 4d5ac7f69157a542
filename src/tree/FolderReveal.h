#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace tq {

// The tree node of a folder (a path with or without trailing backslash, compared without regard
// to case): its drive's node under My Computer, then one folder node per component, each
// expanded on the way so that its children are read (read again for a node that had none). Null when a component has no node (a
// hidden folder, a folder that is gone). The root of a drive is the drive's node.
QTreeWidgetItem* revealFolderNode(QTreeWidget& tree, const QString& folder);

} // namespace tq
