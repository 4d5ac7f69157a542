#include "tree/TreeCommands.h"

#include "tree/WindowKeys.h"

namespace tq {

std::unique_ptr<FolderTree> installTreeCommands(FileManagerContext& window, QTreeWidget& tree,
                                                controls::ListView& list,
                                                FolderTree::Images images) {
    auto folderTree = std::make_unique<FolderTree>(tree, window, std::move(images));
    new WindowKeys(window, tree, list, *folderTree, folderTree.get());
    return folderTree;
}

} // namespace tq
