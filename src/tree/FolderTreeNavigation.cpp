#include "common/ErrorReporting.h"
#include "common/Helpers.h"
#include "controls/CommandMap.h"
#include "controls/ListView.h"
#include "controls/TreeNodes.h"
#include "platform/Drives.h"
#include "platform/Files.h"
#include "platform/Ui.h"
#include "tree/FolderReveal.h"
#include "tree/FolderTree.h"
#include "tree/TreePaths.h"
#include "window/FileManagerContext.h"
#include "window/FilePasting.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPersistentModelIndex>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace tq {

using namespace controls;

namespace {

QAction* findItem(QMenu& menu, const QString& name) {
    for (QAction* action : menu.actions()) {
        if (action->objectName() == name)
            return action;
        if (action->menu())
            if (QAction* inner = findItem(*action->menu(), name))
                return inner;
    }
    return nullptr;
}

void enableItem(QMenu& menu, const QString& name, bool enabled) {
    if (QAction* action = findItem(menu, name))
        action->setEnabled(enabled);
}

bool textIs(const QString& text, QLatin1String word) {
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

// An archive node is a plain file the expansion found by its ".zip" name; a folder with such a
// name is a folder node and is listed as one.
bool isArchiveNode(const QTreeWidgetItem* node) {
    return nodeImage(node) == QLatin1String("zip");
}

} // namespace

QTreeWidgetItem* FolderTree::selectedNode() const {
    const QList<QTreeWidgetItem*> selected = m_tree.selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void FolderTree::selectNode(QTreeWidgetItem* node) {
    if (!node)
        return;
    // One handler for the whole step. A floppy drive without a disk asks for one and any drive
    // without medium is otherwise quiet (its node simply shows nothing); a folder that cannot
    // be read or is gone is reported as a refresh reports it.
    try {
        m_nodeFolder = BuildFullPath(nodeFullPath(node));
        watchShownNode(node);
        m_host.navigate(nodeLocation(node, m_host.location()));
    } catch (...) {
        const platform::Failure failure = failureOf(std::current_exception());
        if (m_host.location().path().compare(QLatin1String("a:\\"), Qt::CaseInsensitive) == 0) {
            m_services.ui.messageBox(QCoreApplication::translate(
                                         "FolderTree", "Insert Disk In A:\\ First then Continue"),
                                     QCoreApplication::translate("FolderTree", "Error:"),
                                     platform::MsgButtons::OkOnly);
        } else if (failure.code != platform::errors::DiskNotReady) {
            ReportError(m_services.ui, QStringLiteral("frmFileManager.TreeView1_NodeClick"),
                        failure);
        }
    }
}

Location FolderTree::nodeLocation(const QTreeWidgetItem* node, const Location& here) const {
    const QString path = BuildFullPath(nodeFullPath(node));
    const QString key = nodeKey(node);
    const QString& shown = here.path();
    if (isArchiveNode(node))
        return Location::archive(path.chopped(1));
    if (textIs(key, QLatin1String("RDesktop")))
        return Location::place(Location::Kind::MyComputer, shown);
    if (textIs(key, QLatin1String("CTRLPNL")))
        return Location::place(Location::Kind::ControlPanel, shown);
    if (textIs(key, QLatin1String("PRNTR")))
        return Location::place(Location::Kind::Printers, shown);
    if (textIs(key, QLatin1String("RCYCLBN")))
        return Location::recycleBin();
    // The Desktop lists the root of the current drive; the location holds that root rather
    // than a bare "\", so the commands that build paths on it keep working.
    if (path.isEmpty())
        return Location::desktop(m_services.files.currentDirectory().left(2));
    return Location::folder(path);
}

void FolderTree::followLocation(const Location& here) {
    QTreeWidgetItem* selected = selectedNode();
    if (selected && nodeLocation(selected, here).sameAs(here))
        return;
    QTreeWidgetItem* node = loadedNodeOf(here);
    if (!node && (here.kind() == Location::Kind::Folder || here.isArchive())) {
        // Opened down to it: each node on the way reads its children as its expansion does.
        revealFolderNode(m_tree, here.isArchive() ? parentFolderOf(here.path()) : here.path());
        node = loadedNodeOf(here);
    }
    // Quietly: the place is shown already, and is not listed again.
    const QSignalBlocker quiet(m_tree);
    if (!node) {
        // A node the tree has not read: no other node claims to be what the list shows.
        m_tree.clearSelection();
        m_tree.setCurrentItem(nullptr);
        return;
    }
    m_tree.setCurrentItem(node);
    m_tree.scrollToItem(node);
    m_nodeFolder = BuildFullPath(nodeFullPath(node));
    watchShownNode(node);
}

QTreeWidgetItem* FolderTree::loadedNodeOf(const Location& here) const {
    switch (here.kind()) {
    case Location::Kind::None:
        return nullptr;
    case Location::Kind::MyComputer:
        return findNodeByKey(m_tree, QStringLiteral("RDesktop"));
    case Location::Kind::ControlPanel:
        return findNodeByKey(m_tree, QStringLiteral("CTRLPNL"));
    case Location::Kind::Printers:
        return findNodeByKey(m_tree, QStringLiteral("PRNTR"));
    case Location::Kind::RecycleBin:
        return findNodeByKey(m_tree, QStringLiteral("RCYCLBN"));
    case Location::Kind::Desktop:
        return findNodeByKey(m_tree, QStringLiteral("mycmptr"));
    case Location::Kind::Folder:
    case Location::Kind::Archive:
        break;
    }
    // Down the nodes read so far, one component at a time, from the drive's node.
    const QString target = here.isArchive() ? here.path() : AddBackslash(here.path());
    QTreeWidgetItem* node = findNodeByKey(m_tree, QStringLiteral("RDesktop"));
    while (node) {
        QTreeWidgetItem* deeper = nullptr;
        for (int i = 0; i < node->childCount() && !deeper; ++i) {
            QTreeWidgetItem* child = node->child(i);
            if (child->text(0).isEmpty())
                continue; // a placeholder
            QString path = BuildFullPath(nodeFullPath(child));
            if (isArchiveNode(child))
                path.chop(1);
            if (path.compare(target, Qt::CaseInsensitive) == 0)
                return child;
            if (!isArchiveNode(child) && target.startsWith(path, Qt::CaseInsensitive))
                deeper = child;
        }
        node = deeper;
    }
    return nullptr;
}

void FolderTree::rightClick(const QPoint& globalPos) {
    QMenu& menu = *m_host.commands().menu(QStringLiteral("mnuRightClickFolder"));
    const QTreeWidgetItem* node = selectedNode();
    const QString text = node ? node->text(0) : QString();
    // The special places' nodes are told by their captions, in English or translated.
    const auto named = [&text](const char* caption) {
        return textIs(text, QLatin1String(caption)) ||
               text == QCoreApplication::translate("TreeConstruction", caption);
    };
    const bool isBin = textIs(text, QLatin1String("recycled")) || named("Recycle Bin");
    if (!isBin && (named("Control Panel") || named("Printers")))
        return;
    enableItem(menu, QStringLiteral("mnuREmptyBin"), isBin);
    for (const char* name : {"mnuRZip", "mnuCreateDir", "mnuRRenameFolder", "mnuRDeleteFolder"})
        enableItem(menu, QLatin1String(name), !isBin);
    // Pasting goes onto the node pointed at, as a drop there would.
    QTreeWidgetItem* pointed = m_tree.itemAt(m_tree.viewport()->mapFromGlobal(globalPos));
    m_menuNode = pointed ? pointed : selectedNode();
    enableItem(menu, QStringLiteral("mnuRFPaste"),
               m_menuNode && nodeFilesFolder(m_menuNode).has_value());
    // A node other than the selected one is marked while its menu is up, so it is plain
    // where Paste goes.
    const QPersistentModelIndex marked(
        pointed && pointed != selectedNode() ? m_tree.indexFromItem(pointed) : QModelIndex());
    markDropNode(m_tree, marked, true);
    m_services.ui.popupMenu(menu, globalPos);
    markDropNode(m_tree, marked, false);
}

void FolderTree::markDropNode(QTreeWidget& tree, const QModelIndex& node, bool marked) {
    QTreeWidgetItem* item = tree.itemFromIndex(node);
    if (!item)
        return;
    // The selection's colour, faint, so the node's own text colour still reads on it.
    QColor faint = tree.palette().color(QPalette::Highlight);
    faint.setAlpha(90);
    item->setBackground(0, marked ? QBrush(faint) : QBrush());
}

std::optional<QString> FolderTree::nodeFilesFolder(const QTreeWidgetItem* node) const {
    return folderForFiles(nodeLocation(node, m_host.location()));
}

void FolderTree::onSelectionChanged() {
    if (QTreeWidgetItem* node = selectedNode())
        selectNode(node);
}

void FolderTree::onItemClicked(QTreeWidgetItem* node) {
    // A click on the node that was already selected lists it again (a floppy after the disk
    // went in); a click that changed the selection was handled when the selection changed.
    if (node && node == m_selectedAtPress)
        selectNode(node);
    m_selectedAtPress = nullptr;
}

void FolderTree::keepCurrentNodeInView(const QResizeEvent& resize) {
    // A long name's sideways scroll bar appears after the view has scrolled to the node it
    // shows, and takes the bottom row's place: a node that was in view is brought back into it.
    const int height = resize.size().height();
    const int oldHeight = resize.oldSize().height();
    QTreeWidgetItem* node = m_tree.currentItem();
    if (!node || height >= oldHeight || height <= 0)
        return;
    const QRect rect = m_tree.visualItemRect(node);
    if (!rect.isValid() || rect.top() < 0 || rect.bottom() >= oldHeight || rect.bottom() < height)
        return;
    // After the view has fitted its scroll range to the smaller viewport, which it does once
    // this resize is through.
    QMetaObject::invokeMethod(
        this,
        [this, index = QPersistentModelIndex(m_tree.currentIndex())] {
            if (index.isValid() && index == m_tree.currentIndex())
                m_tree.scrollTo(index);
        },
        Qt::QueuedConnection);
}

bool FolderTree::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_tree && event->type() == QEvent::PaletteChange)
        recolourArchives();
    if (watched != m_tree.viewport())
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize) {
        keepCurrentNodeInView(*static_cast<QResizeEvent*>(event));
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
        // A right click leaves the selection alone; the menu acts on the selected node.
        if (type == QEvent::MouseButtonRelease)
            rightClick(mouse->globalPosition().toPoint());
        return true;
    }
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
        m_selectedAtPress = selectedNode();
    return false;
}

} // namespace tq
