/*
 * Stands in for the main window in feature tests by joining a real list, folder view and menu tree
 * to a fake platform. Navigation goes through the folder view, whose location signal updates the
 * path and caption, while the list model's row signals update the file count. Finished transfers
 * are turned into undo steps and put in the journal. A path set by hand counts as the location
 * without being listed until a refresh navigates there.
 */
#include "support/context/FakeFileManagerContext.h"

#include "common/WindowTexts.h"
#include "transfer/TransferUndo.h"
#include "window/MenuTree.h"

#include <QAction>
#include <QPixmap>

namespace tq::test {

// Members are initialised in the order the header declares them, so jobs and transferQueue come
// before m_platform and must use the parameter.
FakeFileManagerContext::FakeFileManagerContext(FakePlatform& platform)
    : jobs(platform.ui()), transferQueue(jobs, platform.fileTransfer()), m_platform(platform),
      m_commands(m_menuBar, mainMenuTree()),
      m_view({platform.files(), platform.clock(), platform.registry(), platform.ui(),
              platform.drives(), platform.folderWatcher()},
             m_executor, list, list,
             [this](const QString& archive) { zipLoads.push_back(archive); }) {
    // As the window: the caption and the file count follow the view.
    const auto follow = [this] {
        // Overwrites a path set by hand, which therefore lasts only until the view next reports a
        // location.
        current = m_view.location().path();
        caption = windowCaption(m_view.location().captionText());
    };
    QObject::connect(&m_view, &FolderView::locationChanged, follow);
    // The file count is always that of the rows shown, rows a test adds by hand included.
    const auto count = [this] { panels[2] = fileCountText(list.items().rowCountOf()); };
    for (const auto change : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        QObject::connect(&list.items(), change, count);
    QObject::connect(&list.items(), &QAbstractItemModel::modelReset, count);
    // No row signal has come yet, so this first call gives panel 2 its text for the empty list.
    count();
    // As the window: every copy and move is recorded for Undo.
    transferQueue.onEachFinished(
        [&files = m_platform.files()](const transfer::TransferReport& report) {
            return transfer::undoStepOf(report, files);
        },
        [this](UndoStep step) { journal.record(std::move(step)); });
}

const Location& FakeFileManagerContext::location() const {
    if (current == m_view.location().path())
        return m_view.location();
    // The result is returned by reference, so it is kept in a member and rebuilt only when the
    // path differs. With the view at C:\A and current set to C:\B, the first call builds C:\B and
    // later calls reuse it.
    if (current != m_setByHand.path())
        m_setByHand = Location::ofPath(current);
    return m_setByHand;
}

void FakeFileManagerContext::navigate(const Location& to) {
    m_view.navigate(to);
}

void FakeFileManagerContext::refresh() {
    ++refreshCount;
    if (current != m_view.location().path()) {
        navigate(location());
        return;
    }
    m_view.refresh();
}

void FakeFileManagerContext::refreshAfterRemoving(const QStringList& leaving) {
    ++refreshCount;
    if (current != m_view.location().path()) {
        navigate(location());
        return;
    }
    m_view.refreshAfterRemoving(leaving);
}

void FakeFileManagerContext::onRowOpened(std::function<void()> handler) {
    QObject::connect(
        &list, &controls::ListView::doubleClicked,
        [this, handler = std::move(handler)](const QModelIndex&) {
            // The view gets the first try at the row; the handler runs only when the view did not
            // open it as a folder.
            if (!m_view.openFolderRow(QStringLiteral("frmFileManager.ListView1_DblClick")))
                handler();
        });
}

QStringList FakeFileManagerContext::chosenRowTexts() {
    QStringList names;
    for (const int row : list.chosenRows())
        names << list.items().cell(row, 0);
    return names;
}

QString FakeFileManagerContext::selectedRowText() {
    const int row = list.selectedRow();
    return row < 0 ? QString() : list.items().cell(row, 0);
}

void FakeFileManagerContext::FillListView1WithFiles(const QString& path) {
    navigate(Location::folder(path));
}

QIcon FakeFileManagerContext::treeImage(const QString& key) {
    auto it = m_images.find(key);
    if (it == m_images.end()) {
        QPixmap pixmap(16, 16);
        // The mask keeps the low 24 bits as red, green and blue: a hash of 0x12ABCDEF gives the
        // colour ABCDEF.
        pixmap.fill(QColor::fromRgb(qHash(key) & 0xffffff));
        it = m_images.insert(key, QIcon(pixmap));
    }
    return *it;
}

void FakeFileManagerContext::showFolder(const QString& folder, const QString& name) {
    FillListView1WithFiles(folder);
    // Cleared first, so an empty or missing name leaves no row selected.
    list.setSelectedRow(-1);
    for (int row = 0; row < list.items().rowCountOf(); ++row)
        if (!name.isEmpty() && list.items().cell(row, 0) == name)
            list.setSelectedRow(row);
}

void FakeFileManagerContext::choose(const QString& name) {
    m_commands.item(name).trigger();
}

} // namespace tq::test
