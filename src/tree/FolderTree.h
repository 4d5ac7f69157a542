#pragma once

#include "common/ChangeGathering.h"
#include "common/Location.h"
#include "jobs/Executor.h"
#include "platform/FolderWatcher.h"
#include "tree/TreeLevel.h"

#include <QBrush>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QModelIndex;

class QResizeEvent;

namespace tq {

class FileManagerContext;
namespace platform {
class Clock;
class Drives;
class Files;
class Ui;
} // namespace platform

// The services the tree uses, read from the window it is given; five, so one struct.
struct TreeServices {
    platform::Files& files;
    platform::Drives& drives;
    platform::Ui& ui;
    platform::Clock& clock;
    platform::FolderWatcher& folderWatcher;
};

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
    // The picture of a tree image key ("harddrive", "close", ...).
    using Images = std::function<QIcon(const QString& key)>;

    // Connects to `tree`'s expand, collapse, selection and mouse events; goes places and reaches
    // the folder menu `mnuRightClickFolder` through `window`; `images` gives the nodes' pictures.
    FolderTree(QTreeWidget& tree, FileManagerContext& window, Images images,
               QObject* parent = nullptr);

    QTreeWidget& tree() { return m_tree; }

    // The folders of the first fixed drive, which LoadTree6 opens, read before this object is
    // made (while the window is built): readAhead starts the read, takeReadAhead hands it over.
    // The next read of that drive's level uses it at once if it has ended by then.
    struct Ahead;
    static std::shared_ptr<Ahead> readAhead(platform::Files& files, platform::Drives& drives,
                                            jobs::Executor& executor);
    void takeReadAhead(std::shared_ptr<Ahead> ahead) { m_ahead = std::move(ahead); }

    // Builds the tree: the five places, one node per drive in use, My Computer and the first
    // fixed drive expanded. Failures are reported and the build goes on. A drive node shows
    // its letter and picture at once; the label of a local drive is asked for through the
    // window's executor and joins the node's text when it arrives, so a volume that does not
    // answer never holds up the window.
    void LoadTree6();

    // The expand step: a node whose only child has no children is (re)read; any other node
    // keeps its children.
    void expandNode(QTreeWidgetItem* node);
    // Adds the node's subfolder, archive and recycled-folder children, sorted by name.
    void EnumFilesUnder(QTreeWidgetItem* node);

    // Reads a node's children again (the folder menu's "Refresh", a change its watch saw):
    // children still there keep their own children, expansion and selection; those gone go
    // with their nodes; new ones take their sorted places.
    void refreshNode(QTreeWidgetItem* node);
    // How long changes seen by the watches of read nodes are gathered before they are read.
    static constexpr int WatchDelayMs = 100;

    // The node selection step: goes to the node's place (an archive node is a plain file; a
    // folder named "x.zip" is a folder; Control Panel and Printers empty the list, the Recycle
    // Bin lists its folder, My Computer keeps what is shown). A listing that fails asks
    // for a disk on A:, stays quiet for a drive without medium (the list stays hidden), and
    // otherwise reports the failure under "frmFileManager.TreeView1_NodeClick" and shows the list.
    void selectNode(QTreeWidgetItem* node);
    // Where selecting `node` goes while the window is `here`.
    Location nodeLocation(const QTreeWidgetItem* node, const Location& here) const;
    // The tree's selection follows where the window went from elsewhere ("back", "show in
    // folder", the command line, Find): the place's node is selected, without listing it again,
    // the nodes above it opened (and read) on the way; a place the tree cannot reach (a hidden
    // folder, a volume that did not answer in time) leaves no node selected.
    void followLocation(const Location& here);
    // The right-click step: sets the folder menu's enabled states for the selected node and
    // pops it up at `globalPos` (no menu for Control Panel and Printers). "&Paste" is enabled
    // when the node under the pointer (else the selected one) takes files: that node is
    // menuNode() while the menu is up.
    void rightClick(const QPoint& globalPos);
    QTreeWidgetItem* menuNode() const { return holdsNode(m_menuNode) ? m_menuNode : nullptr; }
    // Marks (or unmarks) a node as the one files would go into, without selecting it; an
    // invalid index (a node gone) is passed over.
    static void markDropNode(QTreeWidget& tree, const QModelIndex& node, bool marked);
    // The folder a node takes pasted and dropped files into (folderForFiles); nullopt for an
    // archive, the bin and the places without a folder.
    std::optional<QString> nodeFilesFolder(const QTreeWidgetItem* node) const;

    // The folder path of the last selected node ("" for the places).
    const QString& nodeFolder() const { return m_nodeFolder; }
    // The tree's selected node, or null.
    QTreeWidgetItem* selectedNode() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepCurrentNodeInView(const QResizeEvent& resize);
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& key, const QString& text,
                             const QString& imageKey);
    // The node of `here` among the nodes read so far; null when it has none yet.
    QTreeWidgetItem* loadedNodeOf(const Location& here) const;
    void onSelectionChanged();
    void onItemClicked(QTreeWidgetItem* node);
    void onExpandedChanged(QTreeWidgetItem* node, bool expanded);
    // Reads the node's children (off this thread) and puts them in place of its placeholder.
    void readChildren(QTreeWidgetItem* node);
    // Reads the node's folder's children off this thread and hands them to `use` (before this
    // returns when they come within the executor's moment), unless the node went meanwhile.
    void readLevel(QTreeWidgetItem* node, std::function<void(const std::vector<TreeChild>&)> use);
    void addChildren(QTreeWidgetItem* node, const std::vector<TreeChild>& level);
    // The level of `folder` read ahead, if that read was of it and has ended well.
    std::optional<std::vector<TreeChild>> takeAhead(const QString& folder);
    bool holdsNode(const QTreeWidgetItem* node) const;
    void abandonReads();
    // Watches the folder of a node whose children were read (not on network volumes: their
    // changes cannot be seen, and asking could hold the window on a share that stopped
    // answering).
    void watchNode(QTreeWidgetItem* node);
    // The watches of `node` and the nodes under it end (they are about to go).
    void forgetNodes(QTreeWidgetItem* node);
    void followChanges();
    void watchShownNode(QTreeWidgetItem* node);
    void mergeChildren(QTreeWidgetItem* node, const std::vector<TreeChild>& level);
    // The pictures and font of child nodes, found once per level.
    struct ChildLooks {
        QIcon closed, zip, recycled;
        QFont bold;
        QBrush archiveText, archiveBack; // no back brush: the tree's own base
    };
    ChildLooks childLooks() const;
    // Archives take the colours of a new theme (the desktop switching to dark and back).
    void recolourArchives();
    QTreeWidgetItem* makeChild(const TreeChild& child, const ChildLooks& looks) const;
    void showDriveLabel(const QString& key, const QString& letter, int type, const QString& label);

    QTreeWidget& m_tree;
    TreeServices m_services;
    FileManagerContext& m_host;
    Images m_images;
    QString m_nodeFolder;
    QTreeWidgetItem* m_selectedAtPress = nullptr;
    QTreeWidgetItem* m_menuNode = nullptr;
    // Where the labels and the expansions' folders answer.
    jobs::Caller m_calls;
    // Expansions whose folders have not answered yet.
    std::map<QTreeWidgetItem*, jobs::Ticket> m_pendingReads;
    std::map<QTreeWidgetItem*, std::unique_ptr<platform::FolderWatch>> m_watches;
    std::set<QTreeWidgetItem*> m_changed;       // nodes whose watch saw a change, not read yet
    std::unique_ptr<ChangeGathering> m_changes; // of the watches
    std::shared_ptr<Ahead> m_ahead;
};

} // namespace tq
