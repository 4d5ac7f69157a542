#include "filelist/FolderView.h"

#include "common/ErrorReporting.h"
#include "common/Helpers.h"
#include "platform/Clock.h"
#include "platform/Drives.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWidget>

#include <utility>

namespace tq {

FolderView::FolderView(const FolderViewServices& services, jobs::Executor& executor,
                       controls::ListView& list, QWidget& window, ArchiveLister listArchive,
                       QObject* parent)
    : QObject(parent), m_services(services), m_list(list), m_listArchive(std::move(listArchive)),
      m_listing({services.files, services.clock, services.registry, services.ui}, list) {
    m_reading =
        std::make_unique<FolderReading>(services.files, services.clock, services.ui, executor,
                                        m_listing, m_list, window, [this] { rowsShown(); });
    m_changes = std::make_unique<ChangeGathering>(m_services.clock, WatchDelayMs,
                                                  [this] { followChange(); });
}

FolderView::~FolderView() = default;

void FolderView::navigate(const Location& to) {
    // A row or marks asked for in the place before are not wanted here, nor its rows read again.
    m_reading->dropReread();
    m_rowWhenListed.clear();
    m_marksWhenListed.reset();
    m_successorWhenListed.reset();
    const Location before = std::exchange(m_location, to);
    if (to.kind() == Location::Kind::MyComputer)
        m_location = Location::place(to.kind(), before.path());
    // Another place is shown from its left edge: a scroll kept from wide columns before (an
    // archive's, a long name's) would hide its names. My Computer keeps what the list shows.
    if (to.kind() != Location::Kind::MyComputer && !m_location.sameAs(before))
        m_list.horizontalScrollBar()->setValue(0);
    watchLocation();
    try {
        list(m_location);
    } catch (...) {
        // A drive without medium simply shows nothing (the list stays hidden); after any other
        // failure the list is shown, empty, rather than left a grey pane.
        if (failureOf(std::current_exception()).code != platform::errors::DiskNotReady &&
            (m_list.items().inBatch() || m_list.isHidden()))
            m_list.endFill();
        emit locationChanged();
        emit listingChanged(m_list.items().rowCountOf());
        throw;
    }
    if (!m_movingInHistory && m_location.lists()) {
        m_history.visit(m_location);
        emit historyChanged();
    }
    emit locationChanged();
    // While a slow folder is read the list shows no rows, and says so.
    emit listingChanged(m_list.items().rowCountOf());
}

void FolderView::list(const Location& where) {
    switch (where.kind()) {
    case Location::Kind::None:
    case Location::Kind::MyComputer:
        break;
    case Location::Kind::Archive:
        if (reading())
            m_reading->abandon();
        m_listArchive(where.path());
        break;
    case Location::Kind::ControlPanel:
    case Location::Kind::Printers:
        if (reading())
            m_reading->abandon();
        showEmptyPlace();
        break;
    case Location::Kind::RecycleBin:
        m_reading->list(where.path());
        m_list.viewport()->update();
        break;
    case Location::Kind::Folder:
    case Location::Kind::Desktop:
        m_reading->list(where.path());
        break;
    }
}

void FolderView::showEmptyPlace() {
    m_list.beginFill();
    m_list.items().clearRows();
    m_list.clearColumns();
    m_list.addColumn(QStringLiteral("nam"), tr("Name"), 3500);
    m_list.endFill();
}

void FolderView::setFilter(const ListFilter& filter) {
    m_reading->setFilter(filter);
    switch (m_location.kind()) {
    case Location::Kind::Folder:
    case Location::Kind::Desktop:
    case Location::Kind::RecycleBin:
        refresh();
        break;
    default:
        break; // archives and the places list no folder of their own
    }
}

void FolderView::refresh() {
    const controls::ListMarks marks = m_list.marks();
    m_reading->dropReread();
    m_rowWhenListed.clear();
    m_marksWhenListed.reset();
    m_successorWhenListed.reset();
    // My Computer lists what was shown before it: that folder is listed again.
    const Location again = m_location.kind() == Location::Kind::MyComputer
                               ? Location::ofPath(m_location.path())
                               : m_location;
    try {
        list(again);
    } catch (...) {
        if (m_list.items().inBatch() || m_list.isHidden())
            m_list.endFill();
        throw;
    }
    m_list.viewport()->update();
    if (again.lists()) {
        m_history.visit(again);
        emit historyChanged();
    }
    emit locationChanged(); // named anew: a caption something else wrote meanwhile goes
    if (reading()) {
        m_marksWhenListed = marks;
        return;
    }
    m_list.restoreMarks(marks);
    emit listingChanged(m_list.items().rowCountOf());
}

void FolderView::refreshAfterRemoving(const QStringList& leaving) {
    RowSuccessors successors = successorsOf(m_list, leaving);
    refresh();
    if (successors.first.isEmpty())
        return;
    if (reading())
        m_successorWhenListed = std::move(successors);
    else
        selectSuccessor(m_list, successors);
}

void FolderView::listAgain(const Location& before) {
    m_location = before;
    watchLocation(); // the watch went to the place that failed
    try {
        list(before);
    } catch (...) {
        if (m_list.items().inBatch() || m_list.isHidden())
            m_list.endFill();
    }
    emit locationChanged();
    if (!reading())
        emit listingChanged(m_list.items().rowCountOf());
}

void FolderView::standEmpty(const Location& at) {
    m_reading->dropReread();
    if (reading())
        m_reading->abandon();
    m_location = at;
    watchLocation();
    m_list.items().clearRows();
    m_list.endFill();
    emit locationChanged();
    emit listingChanged(0);
}

void FolderView::back(const QString& routine) {
    moveInHistory(-1, routine);
}

void FolderView::forward(const QString& routine) {
    moveInHistory(1, routine);
}

// The listing of the place moved to is not a visit: it would drop the places ahead. When the
// place cannot be listed the history stays where it was, and the list shows what it showed.
void FolderView::moveInHistory(int step, const QString& routine) {
    const Location before = m_location;
    const std::optional<Location> place = step < 0 ? m_history.goBack() : m_history.goForward();
    if (!place)
        return;
    const QScopedValueRollback moving(m_movingInHistory, true);
    if (!Steps(m_services.ui, routine)([&] { navigate(*place); })) {
        m_history.undoMove(step);
        listAgain(before);
    }
    emit historyChanged();
}

bool FolderView::selectRow(const QString& name) {
    if (name.isEmpty())
        return false;
    auto& rows = m_list.items();
    int found = -1;
    for (int row = 0; row < rows.rowCountOf() && found < 0; ++row)
        if (rows.cell(row, 0) == name)
            found = row;
    for (int row = 0; row < rows.rowCountOf() && found < 0; ++row)
        if (rows.cell(row, 0).compare(name, Qt::CaseInsensitive) == 0)
            found = row;
    if (found < 0)
        return false;
    m_list.setSelectedRow(found);
    m_list.scrollTo(m_list.currentIndex());
    return true;
}

bool FolderView::openFolderRow(const QString& routine) {
    const int row = m_list.selectedRow();
    const QString key = row < 0 ? QString() : m_list.items().key(row);
    if (!key.endsWith(u'\\'))
        return false;
    const Location before = m_location;
    if (!Steps(m_services.ui, routine)([&] { navigate(Location::folder(key)); }))
        listAgain(before);
    return true;
}

void FolderView::selectRowWhenListed(const QString& name) {
    if (!reading()) {
        selectRow(name);
        return;
    }
    m_rowWhenListed = name;
}

// The late rows have come: the row selectRowWhenListed asked for is selected and the rows a
// refresh kept are marked.
void FolderView::rowsShown() {
    if (const QString wanted = std::exchange(m_rowWhenListed, {}); !wanted.isEmpty())
        selectRow(wanted);
    if (const auto kept = std::exchange(m_marksWhenListed, std::nullopt))
        m_list.restoreMarks(*kept);
    if (const auto successors = std::exchange(m_successorWhenListed, std::nullopt))
        selectSuccessor(m_list, *successors);
    emit listingChanged(m_list.items().rowCountOf());
}

void FolderView::watchLocation() {
    m_watch.reset();
    m_changedMeanwhile = false;
    m_changes->drop();
    switch (m_location.kind()) {
    case Location::Kind::Folder:
    case Location::Kind::RecycleBin:
    case Location::Kind::Desktop:
        break;
    default:
        return;
    }
    const QString& folder = m_location.path();
    if (m_services.drives.driveType(folder.left(3)) == platform::drivetype::Remote)
        return;
    m_watch = m_services.folderWatcher.watch(folder, [this] { m_changes->changed(); });
}

void FolderView::followChange() {
    if (reading() || !m_location.lists() || m_location.isArchive())
        return; // a listing is on its way
    if (m_reading->rereading()) {
        // Read again once this read is in: a folder that never stops changing still shows.
        m_changedMeanwhile = true;
        return;
    }
    // The rows shown stay until the new ones come: the list neither empties nor waits.
    const Location here = m_location;
    m_reading->reread(
        here.path(), [this, here, marks = m_list.marks(),
                      scroll = m_list.verticalScrollBar()->value()](std::exception_ptr failure) {
            if (!here.sameAs(m_location))
                return;
            if (std::exchange(m_changedMeanwhile, false))
                m_changes->changed();
            if (!failure) {
                m_list.restoreMarks(marks);
                m_list.verticalScrollBar()->setValue(scroll);
                emit listingChanged(m_list.items().rowCountOf());
                return;
            }
            const int code = failureOf(failure).code;
            if (code != platform::errors::PathNotFound && code != platform::errors::FileNotFound)
                return; // kept as shown: the next change or F5 tries again
            // The folder went: the nearest folder above it that is still there is shown.
            for (QString up = parentFolderOf(here.path()); !up.isEmpty(); up = parentFolderOf(up)) {
                try {
                    navigate(Location::folder(up));
                    return;
                } catch (...) {
                }
            }
        });
}

} // namespace tq
