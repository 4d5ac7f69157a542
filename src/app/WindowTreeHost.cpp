/*
 * Passes each request the folder tree makes on to the main window and keeps no state but the
 * window reference. The listing calls catch nothing, so a failure thrown there reaches the tree.
 */
#include "app/WindowTreeHost.h"

#include "app/frmFileManager.h"

namespace tq {

void WindowTreeHost::FillListView1WithFiles(const QString& path) {
    m_window.FillListView1WithFiles(path);
}

void WindowTreeHost::LoadZip2() {
    m_window.LoadZip2();
}

QString& WindowTreeHost::CurrentFolder() {
    return m_window.CurrentFolder;
}

controls::ListView& WindowTreeHost::fileList() {
    return *m_window.ListView1;
}

void WindowTreeHost::setCaption(const QString& caption) {
    m_window.setWindowTitle(caption);
}

void WindowTreeHost::setStatusPanel2(const QString& text) {
    m_window.setPanelText(2, text);
}

QMenu& WindowTreeHost::folderMenu() {
    // menu() gives null for an unknown name, so this name must stay in the window's menu tree.
    return *m_window.menu(QStringLiteral("mnuRightClickFolder"));
}

CDriveInfo& WindowTreeHost::driveInfo() {
    return m_window.driveInfo();
}

QIcon WindowTreeHost::treeImage(const QString& key) {
    return m_window.ImageList2().image(key);
}

} // namespace tq
