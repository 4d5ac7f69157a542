/*
 * Connects the file list's menu items and mouse signals to the helpers that carry them out.
 * installFileListCommands makes one object under the folder view; its constructor builds the
 * sorting, switch and interaction helpers from the window's menu actions and the list, then calls
 * wire(). There the menu names get handlers in the window's CommandMap and the list's signals are
 * connected. Later choices run through those handlers into m_sorting, m_switches, m_interaction or
 * the window, and m_checkedPanel reports the checked rows.
 */
#include "filelist/FileListCommands.h"

#include "common/ErrorReporting.h"
#include "controls/CommandMap.h"
#include "controls/ListView.h"
#include "filelist/CheckedRowsPanel.h"
#include "filelist/FolderView.h"
#include "platform/Platform.h"
#include "window/FileDropTarget.h"
#include "window/FileManagerContext.h"
#include "window/FilePasting.h"

namespace tq {

namespace {

QAction* item(FileManagerContext& window, const char* name) {
    return &window.commands().item(QLatin1String(name));
}

} // namespace

// m_parts is set first and the helpers read it, not parts, which has been moved from by then.
// wire() waits for the body because its handlers use the finished members.
FileListCommands::FileListCommands(FileManagerContext& window, FileListParts parts, QObject* parent)
    : QObject(parent), m_window(window), m_parts(std::move(parts)),
      m_sorting(m_parts.list.items(),
                SortMenuItems{item(window, "mnuAscending"), item(window, "mnuDescending"),
                              item(window, "mnuRAscending"), item(window, "mnuRDescending"),
                              item(window, "mnuArrangeName"), item(window, "mnuArrangeSize"),
                              item(window, "mnuArrangeType"),
                              item(window, "mnuArrangeLastModified")}),
      m_switches(m_parts.list,
                 SwitchMenuItems{item(window, "mnuCHKOn"), item(window, "mnuCHKOff"),
                                 item(window, "mnuTurnOn"), item(window, "mnuTurnOff"),
                                 item(window, "mnuGridOn"), item(window, "mnuGridOff"),
                                 item(window, "mnuRGridOn"), item(window, "mnuRGridOff")}),
      m_interaction(window, m_parts.list, m_parts.hovered) {
    wire();
}

void FileListCommands::listClicked() {
    m_checkedPanel->update();
}

void FileListCommands::wire() {
    // window is a reference, so the handlers that capture it with & refer to the window itself and
    // not to a local that ends with wire().
    FileManagerContext& window = m_window;
    FileListParts& parts = m_parts;
    controls::ListView& list = parts.list;
    FileListCommands* commands = this;
    CommandMap& map = window.commands();
    // Handlers put in the map hold a bare pointer to this object, so it has to be alive whenever
    // one runs. The signal connections below name it as their context instead, and Qt drops them
    // when it is destroyed.
    const auto on = [&map](const char* name, std::function<void()> handler) {
        map.wire(QLatin1String(name), std::move(handler));
    };

    // Files dropped on the list go into the folder it shows.
    new FileDropTarget(window, *list.viewport(),
                       QStringLiteral("frmFileManager.ListView1_OLEDragDrop"),
                       [&window](const QPoint&) { return folderForFiles(window.location()); });

    QObject::connect(&list, &controls::ListView::columnClicked, commands,
                     [commands](int column) { commands->m_sorting.columnClicked(column); });
    on("mnuAscending", [commands] { commands->sortAscending(); });
    on("mnuDescending", [commands] { commands->sortDescending(); });
    on("mnuRAscending", [commands] { commands->sortAscending(); });
    on("mnuRDescending", [commands] { commands->sortDescending(); });
    // The second text is a column key given by DirectoryListing::startFill, so the two places must
    // change together: "mnuArrangeSize" leads to "siz", the column ordered by value.
    const std::pair<const char*, const char*> arrange[] = {{"mnuArrangeName", "nam"},
                                                           {"mnuArrangeSize", "siz"},
                                                           {"mnuArrangeType", "typ"},
                                                           {"mnuArrangeLastModified", "dat"}};
    // QLatin1String does not copy its text; the key can outlive the loop because it points at a
    // string literal.
    for (const auto& [name, key] : arrange)
        on(name, [commands, key = QLatin1String(key)] { commands->m_sorting.arrangeBy(key); });

    // The handler reads m_checkedPanel when a click comes, so it can be connected before the panel
    // is made further down.
    QObject::connect(&list, &controls::ListView::listClicked, commands,
                     [commands] { commands->listClicked(); });
    // The checked-rows panel also follows checks made with the keyboard or a command, and rows
    // rebuilt by a listing.
    commands->m_checkedPanel = new CheckedRowsPanel(
        window.platform().files(), window.executor(), list.items(),
        [setPanelText = parts.setPanelText](const QString& text) { setPanelText(3, text); },
        commands);

    // The menu commands report a listing that fails (a folder removed meanwhile) and go on.
    for (const char* name : {"mnuRefresh1", "mnuRefresh"}) {
        // Built for each name and copied into its handler, which outlives the loop: "mnuRefresh1"
        // gives "frmFileManager.mnuRefresh1_Click".
        const QString routine =
            QStringLiteral("frmFileManager.") + QLatin1String(name) + QStringLiteral("_Click");
        on(name, [&window, routine] { Steps(window.ui(), routine)([&] { window.refresh(); }); });
    }

    for (const char* name : {"mnuCHKOn", "mnuTurnOn"})
        on(name, [commands] { commands->m_switches.setCheckBoxes(true); });
    for (const char* name : {"mnuCHKOff", "mnuTurnOff"})
        on(name, [commands] { commands->m_switches.setCheckBoxes(false); });
    for (const char* name : {"mnuGridOn", "mnuRGridOn"})
        on(name, [commands] { commands->m_switches.setGridLines(true); });
    for (const char* name : {"mnuGridOff", "mnuRGridOff"})
        on(name, [commands] { commands->m_switches.setGridLines(false); });
    const std::pair<const char*, QWidget*> bars[] = {{"mnuToolBar", &parts.toolBar},
                                                     {"mnuStatusBar", &parts.statusBar},
                                                     {"mnuLaunchBar", &parts.launchBar}};
    for (const auto& [name, bar] : bars) {
        // Looked up once while wiring; the handler keeps the action's address and the bar's, so
        // both must outlive it.
        QAction* barItem = item(window, name);
        on(name, [barItem, bar = bar] { ListSwitches::barItemChosen(*barItem, *bar); });
    }

    on("mnuSelectAll", [commands] { commands->SetAllChecks(true); });
    on("mnuInvertAll", [commands] { commands->SetAllChecks(false); });
}

FileListCommands& installFileListCommands(FileManagerContext& window, FileListParts parts) {
    // Taken out before parts is moved, since the order in which the arguments below are evaluated
    // is not fixed.
    FolderView& view = parts.view;
    return *new FileListCommands(window, std::move(parts), &view);
}

} // namespace tq
