#pragma once

#include <QObject>

class QKeyEvent;
class QTreeWidget;

namespace tq {

class FileManagerContext;
class FolderTree;
namespace controls {
class ListView;
}

// The keys people's hands expect, where the menus give them nothing else; each does what its
// menu command does, through the command's menu item:
// - in the file list: Enter opens the selected row as a double-click does; Delete is
//   File > Delete > "&File" (to the Recycle Bin); Shift+Delete is "Permanetly Delete" (its
//   question first, in any folder); F2 is File > "&Rename";
// - in the folder tree: F2 is the folder menu's "Rename" for a folder node;
// - in both: Backspace and Alt+Up select the parent folder's node in the tree (for a drive,
//   My Computer); Tab and Shift+Tab move between the tree and the list;
// - anywhere in the window: Ctrl+F is Tools > "&Find", Ctrl+Q is File > "E&xit".
class WindowKeys : public QObject {
    Q_OBJECT
public:
    WindowKeys(FileManagerContext& window, QTreeWidget& tree, controls::ListView& list,
               FolderTree& folderTree, QObject* parent = nullptr);

    // Goes to the parent folder in the tree, as Backspace does.
    void goToParent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool listKey(QKeyEvent& key);
    bool treeKey(QKeyEvent& key);
    void trigger(const char* item);

    FileManagerContext& m_window;
    QTreeWidget& m_tree;
    controls::ListView& m_list;
    FolderTree& m_folderTree;
};

} // namespace tq
