// Going to a folder or file that the desktop or the command line names.
#include "app/frmFileManager.h"

#include "app/FolderReading.h"

#include "common/ErrorReporting.h"
#include "common/WindowTexts.h"
#include "controls/ListView.h"
#include "platform/Platform.h"
#include "tree/FolderTree.h"

#include <QScopedValueRollback>

#include <optional>
#include <utility>

namespace tq {

bool frmFileManager::selectRow(const QString& name) {
    if (name.isEmpty())
        return false;
    auto& rows = ListView1->items();
    int found = -1;
    for (int row = 0; row < rows.rowCountOf() && found < 0; ++row)
        if (rows.cell(row, 0) == name)
            found = row;
    for (int row = 0; row < rows.rowCountOf() && found < 0; ++row)
        if (rows.cell(row, 0).compare(name, Qt::CaseInsensitive) == 0)
            found = row;
    if (found < 0)
        return false;
    ListView1->setSelectedRow(found);
    ListView1->scrollTo(ListView1->currentIndex());
    return true;
}

void frmFileManager::selectRowWhenListed(const QString& name) {
    if (!m_reading->reading()) {
        selectRow(name);
        return;
    }
    m_rowWhenListed = {m_currentFolder, name};
}

void frmFileManager::selectRowLate() {
    const FolderTarget wanted = std::exchange(m_rowWhenListed, {});
    if (!wanted.name.isEmpty() && wanted.folder == m_currentFolder)
        selectRow(wanted.name);
    const auto kept = std::exchange(m_marksWhenListed, {});
    if (kept.first == m_currentFolder)
        ListView1->restoreMarks(kept.second);
}

bool frmFileManager::showLocation(const FolderTarget& target) {
    const QString before = m_currentFolder;
    const bool listed = Steps(m_platform.ui(), QStringLiteral("frmFileManager.ShowLocation"))(
        [&] { FillListView1WithFiles(target.folder); });
    if (!listed)
        listAgain([&] { FillListView1WithFiles(before); });
    showPlaceTexts();
    if (!listed)
        return false;
    selectRowWhenListed(target.name);
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    ListView1->setFocus();
    return true;
}

void frmFileManager::recordVisit() {
    if (!m_movingInHistory && !m_currentFolder.isEmpty())
        m_history.visit(m_currentFolder);
    tbToolBar->button(QStringLiteral("back"))->setEnabled(m_history.canGoBack());
    tbToolBar->button(QStringLiteral("forward"))->setEnabled(m_history.canGoForward());
}

// The listing of the place moved to is not a visit: it would drop the places ahead. When the
// place cannot be listed the history stays where it was, and the list shows what it showed.
void frmFileManager::moveInHistory(int step) {
    const QString before = m_currentFolder;
    const std::optional<QString> place = step < 0 ? m_history.goBack() : m_history.goForward();
    if (!place)
        return;
    const QScopedValueRollback moving(m_movingInHistory, true);
    const auto show = [this](const QString& where) {
        if (isArchiveShown(where)) {
            m_currentFolder = where;
            LoadZip2();
        } else {
            FillListView1WithFiles(where);
        }
    };
    const bool shown =
        Steps(m_platform.ui(),
              step < 0 ? QStringLiteral("frmFileManager.GoBack")
                       : QStringLiteral("frmFileManager.GoForward"))([&] { show(*place); });
    if (!shown) {
        m_history.undoMove(step);
        listAgain([&] { show(before); });
    }
    showPlaceTexts();
    recordVisit();
}

// After a listing that failed, the list goes back to what it showed, or at least is shown
// again: a list left hidden mid-fill would give its room to the tree.
void frmFileManager::listAgain(const std::function<void()>& listBefore) {
    try {
        listBefore();
    } catch (...) {
        if (ListView1->items().inBatch() || ListView1->isHidden())
            ListView1->endFill();
    }
}

// The caption and the file count follow what the list shows, as after a node's selection.
void frmFileManager::showPlaceTexts() {
    setWindowTitle(windowCaption(m_currentFolder));
    setPanelText(2, fileCountText(ListView1->items().rowCountOf()));
}

} // namespace tq
