#pragma once

#include "tree/FolderTree.h"

#include <memory>

class QTreeWidget;

namespace tq {

class FileManagerContext;
namespace controls {
class ListView;
}

// Builds the folder tree over `tree` and the keys of the tree and the list (WindowKeys, the
// tree's child), reaching the window through its door, and wires the folder menu's "Refresh":
// the selected node's children are read again; its "&Paste": the clipboard's files go into the
// folder of the node the menu was opened on (pasteClipboardInto). Files dropped on a folder's
// node go into that folder (FileDropTarget). The window keeps the tree: it builds it at start
// and has the tree follow where it goes.
std::unique_ptr<FolderTree> installTreeCommands(FileManagerContext& window, QTreeWidget& tree,
                                                controls::ListView& list,
                                                FolderTree::Images images);

} // namespace tq
