/*
 * Builds the main window's controls by hand, ties them to the objects that do the work, and keeps
 * caption, panels, tree and layout in step with the folder view. The constructor runs the whole
 * start-up, from reading folders ahead to Form_Load. Afterwards a navigation goes to m_view, whose
 * signals come back through followFolderView and update the caption, panel 2, the history buttons
 * and the tree. m_keepCaption, m_loading and m_treeFollowsAfterPaint modify that path. Events of
 * the client area and the tree arrive in eventFilter, which starts the layout and the delayed
 * opening of the tree.
 */
#include "app/frmFileManager.h"

#include "app/Layout.h"
#include "archive/ArchiveCommands.h"
#include "commands/ClipboardCommands.h"
#include "commands/DeleteCommands.h"
#include "commands/OpenCommands.h"
#include "commands/RenameCommands.h"
#include "commands/RestoreCommands.h"
#include "commands/UndoCommands.h"
#include "common/WindowTexts.h"
#include "controls/ColourContrast.h"
#include "controls/ListView.h"
#include "controls/TreeNodes.h"
#include "controls/Twips.h"
#include "desktop/DesktopCommands.h"
#include "find/FindCommands.h"
#include "imaging/ImagingCommands.h"
#include "jobs/ThreadJobRunner.h"
#include "platform/DriveMap.h"
#include "platform/Platform.h"
#include "shortcut/ShortcutCommands.h"
#include "transfer/Transfer.h"
#include "transfer/TransferUndo.h"
#include "tree/TreeCommands.h"
#include "tree/TreePaths.h"
#include "window/MenuTree.h"
#include "zipview/ZipListing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

namespace tq {

namespace {

// Design heights of the bands, in twips.
constexpr double ToolBarHeight = 360;
constexpr double LaunchBarHeight = 420;
constexpr double StatusBarHeight = 360;

} // namespace

// The steps depend on one another: the command map fills the menu bar, the transfers run on
// m_jobs, the view lists archives through m_zipListing, and the command installers get *this as
// their context, so they come after the objects that context hands out. Form_Load is last because
// it uses all of them.
frmFileManager::frmFileManager(platform::Platform& platform, jobs::Executor& executor,
                               QWidget* parent, std::optional<FolderTarget> start)
    : QMainWindow(parent), m_platform(platform), m_start(std::move(start)), m_executor(executor),
      m_settings(platform.settings()) {
    setObjectName(QStringLiteral("frmFileManager"));
    setWindowTitle(platform::Ui::applicationTitle());
    m_platform.ui().setOwner(this);
    endProgram = [] { QCoreApplication::exit(0); };
    // The start folder is read meanwhile, while the window is built, with its files' types
    // and the first drive's folders.
    auto listAhead = FolderReading::readAhead(m_platform.files(), m_platform.clock(),
                                              m_platform.registry(), m_executor, startFolder());
    auto treeAhead = FolderTree::readAhead(m_platform.files(), m_platform.drives(), m_executor);

    buildControls();
    m_commands = std::make_unique<CommandMap>(*menuBar(), mainMenuTree(), menuTreeContext);
    m_jobs = std::make_unique<jobs::ThreadJobRunner>(m_platform.ui());
    // The transfers hold a reference to the runner made just above, so the two are created in this
    // order, and declared in it too.
    m_transfers = std::make_unique<transfer::Transfers>(*m_jobs, m_platform.fileTransfer());
    // What every copy and move did can be undone; the files are stamped in the transfer's job.
    m_transfers->onEachFinished(
        [&files = m_platform.files()](const transfer::TransferReport& report) {
            return transfer::undoStepOf(report, files);
        },
        [this](UndoStep step) { m_journal.record(std::move(step)); });
    // action() looks in m_commands, so this works only once the map exists.
    action(QStringLiteral("mnuRefresh1"))->setShortcut(QKeySequence(Qt::Key_F5));
    m_zipListing = std::make_unique<ZipListing>(
        m_platform.files(), m_platform.registry(), m_platform.ui(), m_executor, *ListView1,
        [this](const QString& c) { setWindowTitle(c); },
        [this](int rows) { setPanelText(2, fileCountText(rows)); });
    m_view = std::make_unique<FolderView>(
        FolderViewServices{m_platform.files(), m_platform.clock(), m_platform.registry(),
                           m_platform.ui(), m_platform.drives(), m_platform.folderWatcher()},
        m_executor, *ListView1, *this, [this](const QString& archive) {
            // The zip reader's own caption is LoadZip2's alone: a listing for the view keeps
            // the one the view's place gives.
            const QString caption = windowTitle();
            m_zipListing->LoadZip2(archive);
            setWindowTitle(caption);
        });
    // Both readings started at the top must be handed over before Form_Load; a listing made
    // earlier would read the folder itself.
    m_view->folderReading().takeReadAhead(std::move(listAhead));
    followFolderView();
    m_folderTree = installTreeCommands(*this, *TreeView1, *ListView1, [this](const QString& key) {
        return ImageList2().image(key);
    });
    m_folderTree->takeReadAhead(std::move(treeAhead));
    wireCommands();
    Form_Load();
}

// Members are destroyed in reverse order of declaration, so without the explicit shutdown
// m_folderTree, m_view and m_zipListing would be gone while m_jobs still existed and could report
// into them.
frmFileManager::~frmFileManager() {
    // Jobs report back into the window: stop them (and their handlers) before it goes.
    m_jobs->shutdown();
    // Another window may have become the owner since the constructor ran; its claim is left alone.
    if (m_platform.ui().owner() == this)
        m_platform.ui().setOwner(nullptr);
}

jobs::JobRunner& frmFileManager::jobRunner() {
    return *m_jobs;
}

// A double-click is offered to the view first, and `handler` gets only the rows openFolderRow
// declines. Each call adds a connection with its own offer to the view, so this is meant for one
// handler.
void frmFileManager::onRowOpened(std::function<void()> handler) {
    connect(ListView1, &controls::ListView::doubleClicked, this,
            [this, handler = std::move(handler)](const QModelIndex&) {
                if (!m_view->openFolderRow(QStringLiteral("frmFileManager.ListView1_DblClick")))
                    handler();
            });
}

platform::Ui& frmFileManager::ui() {
    return m_platform.ui();
}

// Needs m_view but not the tree, which is created after this call; hence the test of m_folderTree.
// While m_loading is set, a change of location only raises a flag, so several changes during
// loading lead to a single opening of the tree, at the location shown when it finally runs.
void frmFileManager::followFolderView() {
    connect(m_view.get(), &FolderView::locationChanged, this, [this] {
        tbToolBar->button(QStringLiteral("Restore"))
            ->setVisible(platform::DriveMap::isRecycledFolder(location().path()));
        if (!m_keepCaption)
            setWindowTitle(windowCaption(location().captionText()));
        // Opening the tree down to the start folder reads every level on the way: it waits
        // for the window's first paint, so the window shows first.
        if (m_loading)
            m_treeFollowsAfterPaint = true;
        else if (m_folderTree)
            m_folderTree->followLocation(location());
    });
    connect(m_view.get(), &FolderView::listingChanged, this,
            [this](int rows) { setPanelText(2, fileCountText(rows)); });
    connect(m_view.get(), &FolderView::historyChanged, this, &frmFileManager::showHistory);
}

void frmFileManager::showHistory() {
    tbToolBar->button(QStringLiteral("back"))->setEnabled(m_view->canGoBack());
    tbToolBar->button(QStringLiteral("forward"))->setEnabled(m_view->canGoForward());
}

void frmFileManager::buildControls() {
    // The client area is laid out by hand: the bars' bands stay reserved while a bar is
    // hidden, which neither QMainWindow's tool bar areas nor a box layout would do.
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    // The layout follows the client's size rather than the window's, as the menu bar takes its
    // height from the window and not from the client.
    m_client->installEventFilter(this);

    tbToolBar = new ButtonBar(QStringLiteral("tbToolBar"), m_images.imlToolbarIcons,
                              toolBarButtons(), m_client);
    tbToolBar->button(QStringLiteral("Restore"))->setVisible(false); // until the bin is shown
    Toolbar1 = new ButtonBar(QStringLiteral("Toolbar1"), m_images.ImageList1, launchBarButtons(),
                             m_client);

    TreeView1 = new QTreeWidget(m_client);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setAccessibleName(tr("Folders"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setIconSize(m_images.ImageList2.imageSize());
    // A scroll area paints on its viewport, so a filter on TreeView1 itself would not see the
    // paint that eventFilter waits for.
    TreeView1->viewport()->installEventFilter(this);

    ListView1 = new controls::ListView(m_client);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setAccessibleName(tr("Files"));
    ListView1->setCheckBoxes(true);
    ListView1->setGridLines(false);
    for (QWidget* view : {static_cast<QWidget*>(TreeView1), static_cast<QWidget*>(ListView1)})
        controls::keepSelectionReadable(*view);

    StatusBar1 = new StatusPanels(m_client);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &frmFileManager::Timer2_Timer);
    // A tick needs a running event loop, so starting the timer here does not call Timer2_Timer at
    // once.
    Timer2->start();
}

void frmFileManager::wireCommands() {
    m_commands->wire(QStringLiteral("mnuSaveNow"), [this] { mnuSaveNow_click(); });
    m_commands->wire(QStringLiteral("mnuSaveExit"), [this] { mnuSaveExit_click(); });
    m_commands->wire(QStringLiteral("mnuExit"), [this] { mnuExit_click(); });
    installOpenCommands(*m_commands, *this);
    wireFileList();
    archive::installArchiveCommands(*m_commands, *this);
    find::installFindCommands(*m_commands, *this);
    installDesktopCommands(*m_commands, *this);
    installShortcutCommands(*m_commands, *this);
    installDeleteCommands(*m_commands, *this);
    installRenameCommands(*m_commands, *this);
    installUndoCommands(*m_commands, *this);
    installRestoreCommands(*m_commands, *this);
    installClipboardCommands(*m_commands, *this);
    imaging::installImagingCommands(*m_commands, *this);
    wireButtonBars();
}

QStringList frmFileManager::chosenRowTexts() {
    QStringList names;
    for (const int row : ListView1->chosenRows())
        names << ListView1->items().cell(row, 0);
    return names;
}

// selectedRow gives a negative number when no row is selected; the text is then a null string.
QString frmFileManager::selectedRowText() {
    const int row = ListView1->selectedRow();
    return row < 0 ? QString() : ListView1->items().cell(row, 0);
}

QString frmFileManager::selectedNodeText() {
    const QTreeWidgetItem* node = TreeView1->currentItem();
    return node ? node->text(0) : QString();
}

// Unlike selectedNodeText, which gives the node's own label, this rebuilds the path from the node
// and its parents. With no current node the branch is default-made.
TreeBranch frmFileManager::selectedBranch() {
    const QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return {};
    return {BuildFullPath(controls::nodeFullPath(node)), controls::shownBranch(node)};
}

// The rollback puts the flag's former value back even when navigate throws, so a folder that
// cannot be listed does not freeze the caption. Only a locationChanged that arrives during this
// call leaves the caption alone.
void frmFileManager::FillListView1WithFiles(const QString& path) {
    // The listing routine moves the location and leaves the caption to whoever called it.
    const QScopedValueRollback keep(m_keepCaption, true);
    m_view->navigate(Location::folder(path));
}

// Calls the reader directly, not through the view's callback, so the caption the reader sets
// stays.
void frmFileManager::LoadZip2() {
    m_zipListing->LoadZip2(CurrentFolder());
}

void frmFileManager::LoadTree6() {
    m_folderTree->LoadTree6();
}

bool frmFileManager::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize)
        Form_Resize();
    // TreeView1 is tested because the client's filter is installed before the tree is created. The
    // exchange stands last, so only a paint of the tree's viewport uses up the flag, and it does
    // so once. The filter sees the event before the viewport has painted; the zero timer moves the
    // slow reading to a later turn of the event loop.
    if (TreeView1 && watched == TreeView1->viewport() && event->type() == QEvent::Paint &&
        std::exchange(m_treeFollowsAfterPaint, false))
        QTimer::singleShot(0, this, [this] { m_folderTree->followLocation(location()); });
    return QMainWindow::eventFilter(watched, event);
}

void frmFileManager::Form_Resize() {
    // A minimized window has no useful size, so the controls keep the places they had.
    if (isMinimized())
        return;
    // A band is as high as its design height, or as its bar needs on this screen; its
    // height does not depend on whether the bar is shown.
    const auto band = [this](double twips, const QWidget* bar) {
        // At 15 twips to the pixel, 360 twips make 24 pixels; a bar whose size hint is 30 pixels
        // high gets a band of 30.
        return std::max(controls::twipsToPixels(twips, this), bar->sizeHint().height());
    };
    const BandHeights bands{band(ToolBarHeight, tbToolBar), band(LaunchBarHeight, Toolbar1),
                            band(StatusBarHeight, StatusBar1)};
    // The last argument is the number of twips in one pixel on this screen, 15 at 96 dpi.
    const ClientLayout layout =
        layoutClient(m_client->size(), bands, controls::pixelsToTwips(1, this));
    // Right to left (Arabic) the panes change sides: the tree stands at the right.
    const auto place = [this](QWidget* control, const QRect& rect) {
        // visualRect mirrors within the client: in one 800 pixels wide, a tree at x 0 and 200 wide
        // moves to x 600. Left to right, the rectangle is unchanged.
        control->setGeometry(QStyle::visualRect(layoutDirection(), m_client->rect(), rect));
    };
    place(tbToolBar, layout.toolBar);
    place(Toolbar1, layout.launchBar);
    place(TreeView1, layout.tree);
    place(ListView1, layout.list);
    place(StatusBar1, layout.statusBar);
}

} // namespace tq
