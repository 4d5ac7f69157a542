// The file list's behaviour around the listing: totals, sorting, refresh, the status bar's drive
// figures, the mouse in the list and the list and bar switches.
#include "app/frmFileManager.h"

#include "common/ErrorReporting.h"
#include "common/WindowTexts.h"
#include "controls/ListView.h"
#include "filelist/CheckedRowsPanel.h"
#include "filelist/DiskInfo.h"
#include "filelist/SelectionTotals.h"
#include "filelist/StatusTexts.h"
#include "platform/Platform.h"
#include "tree/FolderTree.h"

#include <functional>

namespace tq {

void frmFileManager::wireFileList() {
    const auto item = [this](const char* name) { return action(QLatin1String(name)); };
    const auto on = [this](const char* name, std::function<void()> handler) {
        m_commands->wire(QLatin1String(name), std::move(handler));
    };

    m_sorting = std::make_unique<ListSorting>(
        ListView1->items(), SortMenuItems{item("mnuAscending"), item("mnuDescending"),
                                          item("mnuRAscending"), item("mnuRDescending")});
    connect(ListView1, &controls::ListView::columnClicked, this,
            [this](int column) { m_sorting->columnClicked(column); });
    on("mnuAscending", [this] { m_sorting->sortAscending(); });
    on("mnuDescending", [this] { m_sorting->sortDescending(); });
    on("mnuRAscending", [this] { mnuRAscending_click(); });
    on("mnuRDescending", [this] { mnuRDescending_click(); });

    connect(ListView1, &controls::ListView::listClicked, this, &frmFileManager::ListView1_Click);
    // The checked-rows panel also follows checks made with the keyboard or a command, and rows
    // rebuilt by a listing; the window owns it as a child.
    new CheckedRowsPanel(
        m_platform.files(), ListView1->items(),
        [this](const QString& text) { setPanelText(3, text); }, this);

    // The menu commands report a listing that fails (a folder removed meanwhile) and go on.
    on("mnuRefresh1", [this] {
        Steps(m_platform.ui(),
              QStringLiteral("frmFileManager.mnuRefresh1_Click"))([this] { Refresh(); });
    });
    on("mnuRefresh", [this] {
        Steps(m_platform.ui(),
              QStringLiteral("frmFileManager.mnuRefresh_Click"))([this] { Refresh(); });
    });

    m_switches = std::make_unique<ListSwitches>(
        *ListView1, SwitchMenuItems{item("mnuCHKOn"), item("mnuCHKOff"), item("mnuTurnOn"),
                                    item("mnuTurnOff"), item("mnuGridOn"), item("mnuGridOff"),
                                    item("mnuRGridOn"), item("mnuRGridOff")});
    for (const char* name : {"mnuCHKOn", "mnuTurnOn"})
        on(name, [this] { m_switches->setCheckBoxes(true); });
    for (const char* name : {"mnuCHKOff", "mnuTurnOff"})
        on(name, [this] { m_switches->setCheckBoxes(false); });
    for (const char* name : {"mnuGridOn", "mnuRGridOn"})
        on(name, [this] { m_switches->setGridLines(true); });
    for (const char* name : {"mnuGridOff", "mnuRGridOff"})
        on(name, [this] { m_switches->setGridLines(false); });
    const std::pair<const char*, QWidget*> bars[] = {
        {"mnuToolBar", tbToolBar}, {"mnuStatusBar", StatusBar1}, {"mnuLaunchBar", Toolbar1}};
    for (const auto& [name, bar] : bars) {
        QAction* barItem = item(name);
        on(name, [barItem, bar = bar] { ListSwitches::barItemChosen(*barItem, *bar); });
    }

    on("mnuSelectAll", [this] { SetAllChecks(true); });
    on("mnuInvertAll", [this] { SetAllChecks(false); });
    m_interaction = std::make_unique<ListInteraction>(
        *this, *ListView1, [this](const QString& path) { setWindowTitle(windowCaption(path)); });
}

void frmFileManager::GetDiskInfo() {
    // The space needs the volume, which may not answer (a stalled share): it is asked for off
    // this thread. Until it answers the panel shows the drive's letter; an answer within a
    // moment fills both panels before this returns, as an inline query would.
    const QString folder = CurrentFolder();
    setPanelText(1, folder.left(2));
    m_folderTree->volumeFacts().fetchSpace(
        folder.left(3),
        [this, folder](const std::optional<platform::DiskSpace>& space) {
            const DiskInfoTexts texts = diskInfoTexts(space, m_platform.clock().now(), folder);
            setPanelText(4, texts.dateTime);
            setPanelText(1, texts.driveSpace);
        },
        QDeadlineTimer(m_options.volumePatienceMs));
}

void frmFileManager::mnuRAscending_click() {
    m_sorting->sortAscending();
}

void frmFileManager::mnuRDescending_click() {
    m_sorting->sortDescending();
}

void frmFileManager::Refresh() {
    m_view->refresh();
}

void frmFileManager::SetAllChecks(bool checked) {
    m_interaction->SetAllChecks(checked);
}

void frmFileManager::ListView1_Click() {
    const CheckedTotals totals = checkedTotals(m_platform.files(), ListView1->items());
    setPanelText(3, selectedText(totals.count, totals.bytes));
}

} // namespace tq
