#include "commands/OpenCommands.h"

#include "commands/PropertySheets.h"
#include "commands/frmRun.h"
#include "common/FileTypes.h"
#include "common/Helpers.h"
#include "common/ShellCalls.h"
#include "controls/CommandMap.h"
#include "controls/ListView.h"
#include "jobs/Executor.h"
#include "platform/Platform.h"
#include "window/FileManagerContext.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <stdexcept>

namespace tq {

namespace {

const QString RecycleBinPath = QStringLiteral("C:\\Recycled\\");

// The recent-files separator of the "&Go" menu; its submenu.
QAction& recentSeparator(CommandMap& commands) {
    return commands.item(QStringLiteral("mnuRecentFiles"));
}

// The recent-files list takes the menu by reference, so a missing menu must stop here. The
// exception leaves installOpenCommands while it is still building its shared object, before any
// command is wired.
QMenu& goMenu(CommandMap& commands) {
    QMenu* menu = commands.menu(QStringLiteral("mnuGo"));
    if (!menu)
        throw std::invalid_argument("no menu named mnuGo");
    return *menu;
}

PropertySheetServices sheetServices(platform::Platform& p) {
    return {p.shell(), p.fileProperties(), p.files(), p.clock(), p.registry(), p.ui()};
}

} // namespace

namespace {

// The box that no program opens `file`'s type, after an open call answered so.
void sayNothingOpens(platform::Registry& registry, platform::Ui& ui, const QString& file) {
    QString name = file;
    if (name.endsWith(u'\\'))
        name.chop(1);
    name = name.mid(name.lastIndexOf(u'\\') + 1);
    // The type is named as the list names it; a name without extension has none to name.
    const QString ext = GetExt(name);
    QString text = QCoreApplication::translate("OpenCommands", "No Program Is Set To Open ") + name;
    if (!ext.isEmpty())
        text += QStringLiteral(" (") + GetFileType(registry, ui, ext) + u')';
    ui.messageBox(text);
}

} // namespace

intptr_t openForUser(platform::Shell& shell, platform::Files& files, platform::Registry& registry,
                     platform::Ui& ui, QWidget* owner, const QString& file) {
    const intptr_t result = ShellOpen(shell, files, owner, file);
    if (result == platform::seerr::NoAssociation)
        sayNothingOpens(registry, ui, file);
    return result;
}

// The callback captures this, so the object must stay at one address once built; a copy or move
// would leave the callback pointing at the old one.
OpenCommands::OpenCommands(FileManagerContext& window)
    : m_window(window), m_recent(goMenu(window.commands()), recentSeparator(window.commands()),
                                 [this](const QString& path) { mnuRecentFiles_click(path); }) {}

QString OpenCommands::selectedPath() {
    const QString name = m_window.selectedRowText();
    return name.isEmpty() ? QString() : AddBackslash(m_window.location().path()) + name;
}

void OpenCommands::openSelected() {
    const QString path = selectedPath();
    if (!path.isEmpty())
        openOnLane(path);
}

// The open call looks at the file (and starts what opens it) on its volume, which may stall:
// made on the volume's lane, it holds the window no longer than the executor's moment.
void OpenCommands::openOnLane(const QString& path) {
    platform::Platform& platform = m_window.platform();
    auto result = std::make_shared<intptr_t>(0);
    jobs::Call call;
    call.volume = jobs::Executor::volumeOf(path);
    call.work = [&shell = platform.shell(), &files = platform.files(),
                 owner = m_window.ownerWindow(), path,
                 result] { *result = ShellOpen(shell, files, owner, path); };
    call.done = [&platform, path, result] {
        if (*result == platform::seerr::NoAssociation)
            sayNothingOpens(platform.registry(), platform.ui(), path);
    };
    m_window.executor().run(m_calls, std::move(call));
}

void OpenCommands::mnuOpenFile_click() {
    openSelected();
}

void OpenCommands::mnuRBOpen_click() {
    openSelected();
}

void OpenCommands::ListView1_DblClick() {
    const QString path = selectedPath();
    if (path.isEmpty())
        return;
    platform::Ui& ui = m_window.platform().ui();
    ui.setBusyCursor(true);
    m_recent.remember(path);
    if (path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive)) {
        // The UnZip dialog is the "UnZip" command's, which reads the same current folder and
        // selected row. The command runs whatever its menu item's state after the last pop-up;
        // that state stays as it was. The dialog is modal: it gets the normal pointer.
        ui.setBusyCursor(false);
        QAction& unzip = m_window.commands().item(QStringLiteral("mnuUnzip"));
        const bool enabled = unzip.isEnabled();
        unzip.setEnabled(true);
        unzip.trigger();
        unzip.setEnabled(enabled);
        return;
    }
    // The pointer is back before a box can say that nothing opens the file.
    ui.setBusyCursor(false);
    openOnLane(path);
}

void OpenCommands::mnuRecentFiles_click(const QString& path) {
    openOnLane(path);
}

void OpenCommands::mnuRun_click() {
    platform::Platform& p = m_window.platform();
    frmRun dialog(p.files(), p.shell(), p.registry(), p.ui(), m_window.ownerWindow());
    dialog.exec();
}

// The new copy opens where this window is: the shown folder goes as its one parameter, quoted
// (a literal quote inside written three times, as the shell splits words).
void OpenCommands::mnuNewWindow_click() {
    platform::Platform& platform = m_window.platform();
    QString folder = m_window.location().path();
    folder.replace(u'"', QStringLiteral("\"\"\""));
    platform.shell().execute(
        m_window.ownerWindow(), QStringLiteral("Open"),
        AddBackslash(programFolderPath(platform.files())) + QStringLiteral("FileManager.exe"),
        u'"' + folder + u'"', programFolderPath(platform.files()), platform::showcmd::ShowNormal);
}

void OpenCommands::mnuFileProperties_click() {
    const QString path = selectedPath();
    if (path.isEmpty())
        return;
    if (ShowProperties(m_window.platform().shell(), path, m_window.ownerWindow()) <= 32)
        m_window.platform().ui().messageBox(QCoreApplication::translate("OpenCommands", "Error"));
}

void OpenCommands::folderProperties(const QString& path) {
    if (ShowProperties(m_window.platform().shell(), path, m_window.ownerWindow()) <= 32)
        m_window.platform().ui().messageBox(
            QCoreApplication::translate("OpenCommands", "Error In Properties Window"),
            QCoreApplication::translate("OpenCommands", "Error"));
}

void OpenCommands::mnuRFProperties_click() {
    folderProperties(m_window.location().path());
}

void OpenCommands::mnuRecycleBinProperties_click() {
    folderProperties(RecycleBinPath);
}

void installOpenCommands(CommandMap& commands, FileManagerContext& window) {
    struct Installed {
        explicit Installed(FileManagerContext& window)
            : open(window),
              sheets(sheetServices(window.platform()), window.jobRunner(), window.executor()) {}
        OpenCommands open;
        PropertySheets sheets;
    };
    auto installed = std::make_shared<Installed>(window);
    OpenCommands* open = &installed->open;
    const auto on = [&commands, installed](const char* name, void (OpenCommands::*handler)()) {
        commands.wire(QLatin1String(name), [installed, handler] { (installed->open.*handler)(); });
    };
    on("mnuOpenFile", &OpenCommands::mnuOpenFile_click);
    on("mnuRBOpen", &OpenCommands::mnuRBOpen_click);
    on("mnuRun", &OpenCommands::mnuRun_click);
    on("mnuNewWindow", &OpenCommands::mnuNewWindow_click);
    on("mnuFileProperties", &OpenCommands::mnuFileProperties_click);
    on("mnuProperties", &OpenCommands::mnuRFProperties_click);
    on("mnuRFProperties", &OpenCommands::mnuRFProperties_click);
    on("mnuRecycleBinProperties", &OpenCommands::mnuRecycleBinProperties_click);
    window.onRowOpened([installed, open] { open->ListView1_DblClick(); });
    window.platform().shell().setPropertySheetHost(&installed->sheets);
}

} // namespace tq
