#include "tree/TreeCommands.h"

#include "controls/CommandMap.h"
#include "tree/WindowKeys.h"
#include "window/FileDropTarget.h"
#include "window/FileManagerContext.h"
#include "window/FilePasting.h"

#include <QPersistentModelIndex>
#include <QTreeWidget>

namespace tq {

std::unique_ptr<FolderTree> installTreeCommands(FileManagerContext& window, QTreeWidget& tree,
                                                controls::ListView& list,
                                                FolderTree::Images images) {
    auto folderTree = std::make_unique<FolderTree>(tree, window, std::move(images));
    new WindowKeys(window, tree, list, *folderTree, folderTree.get());
    // The folder menu's Refresh reads the node's children again (the list follows its folder's
    // changes by itself).
    window.commands().wire(QStringLiteral("mnuRRefresh"), [tree = folderTree.get()] {
        tree->refreshNode(tree->selectedNode());
    });
    window.commands().wire(QStringLiteral("mnuRFPaste"), [&window, tree = folderTree.get()] {
        if (const QTreeWidgetItem* node = tree->menuNode())
            if (const std::optional<QString> folder = tree->nodeFilesFolder(node))
                pasteClipboardInto(window, *folder,
                                   QStringLiteral("frmFileManager.mnuRFPaste_Click"));
    });
    // Files dropped on a node go into its folder; while they are dragged, the node they would
    // go into is marked (not selected: selecting a node lists its folder).
    auto* drops = new FileDropTarget(
        window, *tree.viewport(), QStringLiteral("frmFileManager.TreeView1_OLEDragDrop"),
        [tree = folderTree.get()](const QPoint& at) -> std::optional<QString> {
            const QTreeWidgetItem* node = tree->tree().itemAt(at);
            return node ? tree->nodeFilesFolder(node) : std::nullopt;
        });
    drops->setHighlight([&tree, marked = QPersistentModelIndex()](const QPoint* at) mutable {
        const QModelIndex now = at ? tree.indexAt(*at) : QModelIndex();
        if (now == marked)
            return;
        FolderTree::markDropNode(tree, marked, false);
        marked = now;
        FolderTree::markDropNode(tree, marked, true);
    });
    return folderTree;
}

} // namespace tq
