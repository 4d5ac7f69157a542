/*
 * Runs a file search as a background job and lists the rows as they come in. Each search has a
 * number, which the job's callbacks carry; stopping or starting a search changes m_search, so a
 * late callback finds that its number no longer matches and does nothing. Arriving rows get their
 * type text, go into the m_results model and may widen the columns. Opening a result or showing it
 * in its folder rebuilds its path from the root and directory saved when the search began.
 */
#include "find/frmFind.h"

#include "common/FileTypes.h"
#include "find/FindJob.h"
#include "find/FindRules.h"
#include "jobs/JobRunner.h"
#include "platform/DriveMap.h"
#include "platform/Drives.h"
#include "platform/Files.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTreeView>

#include <algorithm>

namespace tq::find {

frmFind::frmFind(const FindServices& services, jobs::JobRunner& runner, QWidget* owner,
                 FindOutlets outlets)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                         Qt::WindowCloseButtonHint),
      m_services(services), m_runner(runner), m_outlets(std::move(outlets)),
      m_results(new FindResults(this)) {
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(tr("Find File"));
    // Comes after m_results exists, because the list view built here takes it as its model.
    buildControls();
}

frmFind::~frmFind() {
    stopSearch();
}

void frmFind::cmdFind_Click() {
    stopSearch(); // a search still running gives way to this one
    m_results->clear();
    if (txtExt->currentText().isEmpty())
        txtExt->setEditText(QStringLiteral("*.*"));
    const QString pattern = txtExt->currentText();
    setWindowTitle(tr("Finding Files Named ") + pattern);

    platform::Files& files = m_services.files;
    FindRequest request{m_services.drives.map()->typedPath(txtPath->text()), pattern,
                        txtText->text(), chkMatchCase->isChecked()};
    // Copied before the request is moved into the job. Later edits of txtPath or a change of
    // current directory then leave the paths of listed results as they were.
    m_searchRoot = request.root;
    m_searchDirectory = files.currentDirectory();
    // With search 1 running, stopSearch above makes m_search 2 and this makes it 3, so callbacks
    // holding 1 no longer match.
    const uint64_t search = ++m_search;
    QPointer<frmFind> self(this);
    auto job = std::make_unique<FindJob>(
        files, m_services.treeScan, m_services.clock, m_services.drives.map(), m_searchDirectory,
        std::move(request), [self, search](std::vector<ResultRow> rows) {
            // The pointer is null once the dialog is destroyed, so it is tested before the number
            // is read.
            if (self && self->m_search == search)
                self->addRows(std::move(rows));
        });
    m_searching = true;
    jobs::JobOptions options;
    options.progressDialog = false; // the caption and the growing list show the progress
    m_job = m_runner.start(
        std::move(job),
        [self, search, pattern](const jobs::JobResult&) {
            // A search that was replaced must not clear m_searching or change the caption, which
            // now belong to the newer one.
            if (!self || self->m_search != search)
                return;
            self->m_searching = false;
            self->setWindowTitle(QString::number(self->m_results->count()) + tr(" Files Named ") +
                                 pattern + tr(" DONE!!"));
        },
        std::move(options));
}

void frmFind::cmdClear_Click() {
    // Stopped before the list is emptied, so that no late rows land in it.
    stopSearch();
    txtExt->setEditText(QString());
    txtPath->clear();
    txtText->clear();
    m_results->clear();
    txtExt->setFocus();
}

void frmFind::cmdUnload_Click() {
    close();
}

void frmFind::hideEvent(QHideEvent* event) {
    stopSearch(); // however the dialog goes away, its search goes with it
    QDialog::hideEvent(event);
}

void frmFind::stopSearch() {
    // Closing hides the dialog and destroying it comes here again; the second call finds nothing
    // to stop.
    if (!m_searching)
        return;
    m_job.cancel();
    m_job = jobs::JobHandle();
    m_searching = false;
    ++m_search; // rows of the stopped search still on their way are dropped
}

void frmFind::addRows(std::vector<ResultRow> rows) {
    for (ResultRow& row : rows)
        row.type = typeOf(row.name);
    // Counted first, since the rows are moved away on the next line.
    const int added = static_cast<int>(rows.size());
    m_results->addFound(std::move(rows));
    fitColumns(added);
}

// Each column (but the sizes, which stay short) grows to the texts of the rows just added, a
// cell's width asked for only where a text is longer than any measured before in its column.
void frmFind::fitColumns(int added) {
    for (const int column : {0, 1, 3, 4}) {
        if (m_widthSetByHand[column])
            continue;
        int widest = ListView1->columnWidth(column);
        for (int place = 0; place < added; ++place) {
            const qsizetype length = m_results->cell(place, column).size();
            // Lengths are in characters. With 10 as the longest so far, new texts of 8, 12 and 11
            // cause one measurement, for the 12. The mark outlives a cleared list, which is sound
            // because nothing here narrows a column.
            if (length <= m_longestMeasured[column])
                continue;
            m_longestMeasured[column] = length;
            widest = std::max(widest,
                              ListView1->sizeHintForIndex(m_results->index(place, column)).width());
        }
        if (widest > ListView1->columnWidth(column)) {
            // Setting the width emits sectionResized, whose handler would otherwise mark the
            // column as set by hand and end its automatic growth.
            const QScopedValueRollback fitting(m_fittingColumns, true);
            ListView1->setColumnWidth(column, widest);
        }
    }
}

int frmFind::currentPlace() const {
    const QModelIndex current = ListView1->currentIndex();
    return current.isValid() && current.row() < m_results->count() ? current.row() : -1;
}

QString frmFind::resultPath(int place) const {
    const ResultRow& row = m_results->row(place);
    // The name is joined without a separator, so the folder text has to end with one.
    return resultFolder(row.folder, m_searchRoot, m_searchDirectory) + row.name;
}

void frmFind::ListView1_DblClick() {
    mnuOpenResult_Click();
}

void frmFind::ListView1_MouseUp(Qt::MouseButton button, const QPoint& globalPos) {
    if (button != Qt::RightButton || currentPlace() < 0)
        return;
    mnuOpenResult->setVisible(bool(m_outlets.open));
    mnuShowInFolder->setVisible(bool(m_outlets.showInFolder));
    // With neither outlet given both items are hidden, and no empty menu pops up.
    if (m_outlets.open || m_outlets.showInFolder)
        m_services.ui.popupMenu(*mnuResult, globalPos);
}

void frmFind::mnuOpenResult_Click() {
    const int place = currentPlace();
    // Tested again because a double click or Enter gets here without passing through the menu.
    if (place >= 0 && m_outlets.open)
        m_outlets.open(resultPath(place));
}

// The window goes to the file; the dialog, modal over it, gives way so that it can be seen.
void frmFind::mnuShowInFolder_Click() {
    const int place = currentPlace();
    if (place < 0 || !m_outlets.showInFolder)
        return;
    const ResultRow& row = m_results->row(place);
    // The dialog stays open when the window did not go there; closing also stops a search still
    // running.
    if (m_outlets.showInFolder(resultFolder(row.folder, m_searchRoot, m_searchDirectory), row.name))
        close();
}

// Looks each extension up once and keeps the answer, so 500 .jpg rows cost one lookup. The
// returned reference points into the hash and may not survive the next insertion, so callers copy
// it at once.
const QString& frmFind::typeOf(const QString& name) {
    const QString ext = GetExt(name);
    auto it = m_types.find(ext);
    if (it == m_types.end())
        it = m_types.insert(ext, GetFileType(m_services.registry, m_services.ui, ext));
    return *it;
}

} // namespace tq::find
