#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

namespace tq {

class FileManagerContext;
namespace platform {
class Platform;
}

// The folder tree `TreeView1`: the shell places and the drives, each folder's subfolders and
// zip archives read when its node is first expanded, and what selecting or right-clicking a
// node does to the file list, CurrentFolder, the caption and the folder menu.
//
// Node keys: "mycmptr" Desktop, "RDesktop" My Computer, "CTRLPNL" Control Panel, "PRNTR"
// Printers, "RCYCLBN" Recycle Bin, "R" + letter + ":" + node count for a drive. Folder and
// archive nodes have no key; a node with no text, key or image is a placeholder that stands for
// children not read yet.
class FolderTree : public QObject {
    Q_OBJECT
public:
    // Connects to `tree`'s expand, collapse, selection and mouse events; reaches the file list,
    // the caption, panel 2 and the folder menu `mnuRightClickFolder` through `window`.
    FolderTree(QTreeWidget& tree, FileManagerContext& window, QObject* parent = nullptr);

    QTreeWidget& tree() { return m_tree; }

    // Builds the tree: the five places, one node per drive in use, My Computer and the first
    // fixed drive expanded. Failures are reported and the build goes on.
    void LoadTree6();

    // The expand step: a node whose only child has no children is (re)read; any other node
    // keeps its children. Panel 2 shows the list's row count afterwards.
    void expandNode(QTreeWidgetItem* node);
    // Adds the node's subfolder, archive and recycled-folder children, sorted by name.
    void EnumFilesUnder(QTreeWidgetItem* node);

    // The node selection step: lists the node's folder or archive (an archive node is a plain
    // file; a folder named "x.zip" is a folder), empties the list for Control Panel and
    // Printers, lists the Recycle Bin; panel 2 shows the row count. A listing that fails asks
    // for a disk on A:, stays quiet for a drive without medium (the list stays hidden), and
    // otherwise reports the failure under "frmFileManager.TreeView1_NodeClick" and shows the list.
    void selectNode(QTreeWidgetItem* node);
    // The caption step: the place's name or CurrentFolder after the caption prefix.
    void updateCaption();
    // The right-click step: sets the folder menu's enabled states for the selected node and
    // pops it up at `globalPos` (no menu for Control Panel and Printers).
    void rightClick(const QPoint& globalPos);

    // The folder path of the last selected node ("" for the places).
    const QString& nodeFolder() const { return m_nodeFolder; }
    // The tree's selected node, or null.
    QTreeWidgetItem* selectedNode() const;

    static QString captionPrefix() { return QStringLiteral("Tamsel Quillon   --->  "); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                             const QString& imageKey);
    void showFileCount();
    void onSelectionChanged();
    void onItemClicked(QTreeWidgetItem* node);
    void onExpandedChanged(QTreeWidgetItem* node, bool expanded);

    QTreeWidget& m_tree;
    platform::Platform& m_platform;
    FileManagerContext& m_host;
    QString m_nodeFolder;
    QTreeWidgetItem* m_selectedAtPress = nullptr;
};

} // namespace tq
