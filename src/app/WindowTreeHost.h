#pragma once

#include "tree/FolderTreeHost.h"

namespace tq {

class frmFileManager;

// The folder tree's view of the main window: its listing operations, CurrentFolder, caption,
// panel 2, the folder menu, the drive-information object and the tree's image list.
class WindowTreeHost : public FolderTreeHost {
public:
    explicit WindowTreeHost(frmFileManager& window) : m_window(window) {}

    void FillListView1WithFiles(const QString& path) override;
    void LoadZip2() override;
    QString& CurrentFolder() override;
    controls::ListView& fileList() override;
    void setCaption(const QString& caption) override;
    void setStatusPanel2(const QString& text) override;
    QMenu& folderMenu() override;
    CDriveInfo& driveInfo() override;
    QIcon treeImage(const QString& key) override;

private:
    frmFileManager& m_window;
};

} // namespace tq
