#include "tree/WindowKeys.h"

#include "common/ErrorReporting.h"
#include "common/Helpers.h"
#include "controls/CommandMap.h"
#include "controls/ListView.h"
#include "controls/TreeNodes.h"
#include "platform/Platform.h"
#include "tree/FolderReveal.h"
#include "tree/FolderTree.h"
#include "tree/TreePaths.h"
#include "window/FileManagerContext.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTreeWidget>

namespace tq {

namespace {

// The modifiers a key is read with; the keypad's flag is not one of them, so its Enter counts.
Qt::KeyboardModifiers modifiersOf(const QKeyEvent& key) {
    return key.modifiers() & ~Qt::KeypadModifier;
}

bool isUp(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = modifiersOf(key);
    return (key.key() == Qt::Key_Backspace && mods == Qt::NoModifier) ||
           (key.key() == Qt::Key_Up && mods == Qt::AltModifier);
}

// A node that stands for a plain folder: no place, drive, archive or the Recycle Bin's folder.
bool isFolderNode(const QTreeWidgetItem* node) {
    return node && controls::nodeKey(node).isEmpty() && !node->text(0).isEmpty() &&
           controls::nodeImage(node) != QLatin1String("zip") &&
           node->text(0).compare(QLatin1String("recycled"), Qt::CaseInsensitive) != 0;
}

} // namespace

WindowKeys::WindowKeys(FileManagerContext& window, QTreeWidget& tree, controls::ListView& list,
                       FolderTree& folderTree, QObject* parent)
    : QObject(parent), m_window(window), m_tree(tree), m_list(list),
      m_folderTree(folderTree) {
    m_tree.installEventFilter(this);
    m_list.installEventFilter(this);
    CommandMap& commands = m_window.commands();
    commands.item(QStringLiteral("mnuFind")).setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    commands.item(QStringLiteral("mnuExit")).setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void WindowKeys::trigger(const char* item) {
    m_window.commands().item(QLatin1String(item)).trigger();
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    if (watched == &m_list)
        return listKey(key);
    if (watched == &m_tree)
        return treeKey(key);
    return false;
}

bool WindowKeys::listKey(QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = modifiersOf(key);
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (mods != Qt::NoModifier)
            return false;
        if (m_list.selectedRow() >= 0)
            emit m_list.doubleClicked(m_list.currentIndex());
        return true;
    case Qt::Key_Delete:
        if (mods == Qt::NoModifier)
            trigger("mnuDeleteFile");
        else if (mods == Qt::ShiftModifier)
            trigger("mnuPermDel");
        else
            return false;
        return true;
    case Qt::Key_F2:
        if (mods != Qt::NoModifier)
            return false;
        trigger("mnuRename");
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        m_tree.setFocus(key.key() == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    default:
        break;
    }
    if (isUp(key)) {
        goToParent();
        return true;
    }
    return false;
}

bool WindowKeys::treeKey(QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_F2:
        if (modifiersOf(key) != Qt::NoModifier)
            return false;
        if (isFolderNode(m_folderTree.selectedNode()))
            trigger("mnuRRenameFolder");
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        m_list.setFocus(key.key() == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    default:
        break;
    }
    if (isUp(key)) {
        goToParent();
        return true;
    }
    return false;
}

void WindowKeys::goToParent() {
    const QString current = m_window.location().path();
    // While the tree's selection is what the list shows, its parent node is the way up (from a
    // drive to My Computer, from the Recycle Bin's folder to its drive).
    QTreeWidgetItem* node = m_folderTree.selectedNode();
    if (node && !current.isEmpty() &&
        AddBackslash(BuildFullPath(controls::nodeFullPath(node)))
                .compare(AddBackslash(current), Qt::CaseInsensitive) == 0) {
        if (QTreeWidgetItem* parent = node->parent())
            m_tree.setCurrentItem(parent);
        return;
    }
    // Otherwise (the list was sent to a folder from outside the tree) the parent of the current
    // folder is found in the tree; one the tree does not show is listed directly.
    const QString parent = parentFolderOf(current);
    QTreeWidgetItem* target = parent.isEmpty()
                                  ? controls::findNodeByKey(m_tree, QStringLiteral("RDesktop"))
                                  : revealFolderNode(m_tree, parent);
    if (target) {
        m_tree.setCurrentItem(target);
        m_tree.scrollToItem(target);
        return;
    }
    Steps(m_window.ui(), QStringLiteral("frmFileManager.GoToParent"))(
        [&] { m_window.navigate(Location::folder(parent)); });
}

} // namespace tq
