// The file list's commands and the status bar's drive figures.
#include "app/frmFileManager.h"

#include "common/ErrorReporting.h"
#include "common/WindowTexts.h"
#include "controls/ListView.h"
#include "filelist/DiskInfo.h"
#include "filelist/FileListCommands.h"
#include "jobs/VolumeFacts.h"
#include "platform/Platform.h"
#include "tree/FolderTree.h"

#include <functional>

namespace tq {

void frmFileManager::wireFileList() {
    m_listCommands = &installFileListCommands(
        *this, {*m_view, *ListView1, *tbToolBar, *StatusBar1, *Toolbar1,
                [this](int panel, const QString& text) { setPanelText(panel, text); },
                [this](const QString& path) { setWindowTitle(windowCaption(path)); }});
}

void frmFileManager::GetDiskInfo() {
    // The space needs the volume, which may not answer (a stalled share): it is asked for off
    // this thread. Until it answers the panel shows the drive's letter; an answer within a
    // moment fills both panels before this returns, as an inline query would.
    const QString folder = CurrentFolder();
    setPanelText(1, folder.left(2));
    m_executor.run(m_calls, jobs::diskSpaceCall(
                                m_platform.drives(), folder.left(3),
                                [this, folder](const std::optional<platform::DiskSpace>& space) {
                                    const DiskInfoTexts texts =
                                        diskInfoTexts(space, m_platform.clock().now(), folder);
                                    setPanelText(4, texts.dateTime);
                                    setPanelText(1, texts.driveSpace);
                                }));
}

void frmFileManager::mnuRAscending_click() {
    m_listCommands->sortAscending();
}

void frmFileManager::mnuRDescending_click() {
    m_listCommands->sortDescending();
}

void frmFileManager::Refresh() {
    m_view->refresh();
}

void frmFileManager::SetAllChecks(bool checked) {
    m_listCommands->SetAllChecks(checked);
}

void frmFileManager::ListView1_Click() {
    m_listCommands->listClicked();
}

} // namespace tq
