#include "common/ErrorReporting.h"
#include "common/Helpers.h"
#include "common/WindowTexts.h"
#include "controls/CommandMap.h"
#include "controls/ListView.h"
#include "controls/TreeNodes.h"
#include "platform/Platform.h"
#include "tree/FolderTree.h"
#include "tree/TreePaths.h"
#include "window/FileManagerContext.h"

#include <QMenu>
#include <QMouseEvent>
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
    QString& current = m_host.CurrentFolder();
    // One handler for the whole step. A floppy drive without a disk asks for one and any drive
    // without medium is otherwise quiet (its node simply shows nothing); a folder that cannot
    // be read or is gone is reported as a refresh reports it, and the list is shown (empty)
    // rather than left hidden as a grey pane.
    try {
        m_nodeFolder = BuildFullPath(nodeFullPath(node));
        const QString& path = m_nodeFolder;
        const QString key = nodeKey(node);
        if (isArchiveNode(node)) {
            current = path.chopped(1);
            m_host.LoadZip2();
        } else if (textIs(key, QLatin1String("RDesktop"))) {
            // My Computer: the list keeps what it shows.
        } else if (textIs(key, QLatin1String("CTRLPNL")) || textIs(key, QLatin1String("PRNTR"))) {
            ListView& list = m_host.fileList();
            list.beginFill();
            list.items().clearRows();
            list.clearColumns();
            list.addColumn(QStringLiteral("nam"), QStringLiteral("Name"), 3500);
            list.endFill();
        } else if (textIs(key, QLatin1String("RCYCLBN"))) {
            m_host.FillListView1WithFiles(QStringLiteral("c:\\recycled").toUpper());
            m_host.fileList().viewport()->update();
        } else if (path.isEmpty()) {
            // The Desktop lists the root of the current drive; CurrentFolder holds that root
            // rather than a bare "\", so the commands that build paths on it keep working.
            const QString drive = m_platform.files().currentDirectory().left(2);
            m_host.FillListView1WithFiles(AddBackslash(drive));
        } else {
            current = path;
            m_host.FillListView1WithFiles(current);
        }
    } catch (...) {
        const platform::Failure failure = failureOf(std::current_exception());
        if (current.compare(QLatin1String("a:\\"), Qt::CaseInsensitive) == 0) {
            m_platform.ui().messageBox(QStringLiteral("Insert Disk In A:\\ First then Continue"),
                                       QStringLiteral("Error:"), platform::MsgButtons::OkOnly);
        } else if (failure.code != platform::errors::DiskNotReady) {
            ReportError(m_platform.ui(), QStringLiteral("frmFileManager.TreeView1_NodeClick"),
                        failure);
            ListView& list = m_host.fileList();
            if (list.items().inBatch() || list.isHidden())
                list.endFill();
        }
    }
    showFileCount();
}

void FolderTree::updateCaption() {
    const QTreeWidgetItem* node = selectedNode();
    const QString text = node ? node->text(0) : QString();
    static const QLatin1String places[] = {QLatin1String("Recycle Bin"),
                                           QLatin1String("Control Panel"),
                                           QLatin1String("Printers"), QLatin1String("Desktop")};
    for (const QLatin1String place : places) {
        if (textIs(text, place)) {
            m_host.setCaption(windowCaption(place));
            return;
        }
    }
    m_host.setCaption(windowCaption(m_host.CurrentFolder()));
}

void FolderTree::rightClick(const QPoint& globalPos) {
    QMenu& menu = *m_host.commands().menu(QStringLiteral("mnuRightClickFolder"));
    const QTreeWidgetItem* node = selectedNode();
    const QString text = node ? node->text(0) : QString();
    const bool isBin =
        textIs(text, QLatin1String("recycled")) || textIs(text, QLatin1String("recycle bin"));
    if (!isBin &&
        (textIs(text, QLatin1String("control panel")) || textIs(text, QLatin1String("printers"))))
        return;
    enableItem(menu, QStringLiteral("mnuREmptyBin"), isBin);
    for (const char* name : {"mnuRZip", "mnuCreateDir", "mnuRRenameFolder", "mnuRDeleteFolder"})
        enableItem(menu, QLatin1String(name), !isBin);
    m_platform.ui().popupMenu(menu, globalPos);
}

void FolderTree::onSelectionChanged() {
    if (QTreeWidgetItem* node = selectedNode()) {
        selectNode(node);
        updateCaption();
    }
}

void FolderTree::onItemClicked(QTreeWidgetItem* node) {
    // A click on the node that was already selected lists it again (a floppy after the disk
    // went in); a click that changed the selection was handled when the selection changed.
    if (node && node == m_selectedAtPress)
        selectNode(node);
    m_selectedAtPress = nullptr;
    updateCaption();
}

bool FolderTree::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_tree.viewport())
        return false;
    const QEvent::Type type = event->type();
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
