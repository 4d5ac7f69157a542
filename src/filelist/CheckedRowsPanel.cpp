/*
 * Turns changes in the list model into one line of text about the checked rows. Both constructors
 * end in follow(), which ties the model's signals to update(). That method copies the checked
 * rows, then totals them on the spot or in a job whose done step passes the text to m_show.
 * m_count lets the next update() abandon that job.
 */
#include "filelist/CheckedRowsPanel.h"

#include "controls/ListModel.h"
#include "filelist/SelectionTotals.h"
#include "filelist/StatusTexts.h"
#include "jobs/InlineExecutor.h"

#include <algorithm>

namespace tq {

// m_own is declared before m_executor, so it is already set when *m_own is bound; the two fields
// must keep that order.
CheckedRowsPanel::CheckedRowsPanel(platform::Files& files, controls::ListModel& rows,
                                   std::function<void(const QString&)> show, QObject* parent)
    : QObject(parent), m_files(files), m_own(std::make_unique<jobs::InlineExecutor>()),
      m_executor(*m_own), m_rows(rows), m_show(std::move(show)) {
    follow();
}

CheckedRowsPanel::~CheckedRowsPanel() = default;

CheckedRowsPanel::CheckedRowsPanel(platform::Files& files, jobs::Executor& executor,
                                   controls::ListModel& rows,
                                   std::function<void(const QString&)> show, QObject* parent)
    : QObject(parent), m_files(files), m_executor(executor), m_rows(rows), m_show(std::move(show)) {
    follow();
}

void CheckedRowsPanel::follow() {
    using controls::ListModel;
    // An empty role list is Qt's way of saying that every role may have changed, so it counts as a
    // check change.
    connect(&m_rows, &ListModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // Text changes leave the checks as they are.
                if (roles.isEmpty() || roles.contains(Qt::CheckStateRole))
                    update();
            });
    connect(&m_rows, &ListModel::modelReset, this, &CheckedRowsPanel::update);
    connect(&m_rows, &ListModel::rowsInserted, this, &CheckedRowsPanel::update);
    connect(&m_rows, &ListModel::rowsRemoved, this, &CheckedRowsPanel::update);
}

void CheckedRowsPanel::update() {
    // Comes before the early return too, or an older job could finish later and replace the text
    // shown at once.
    m_count.abandon();
    auto rows = std::make_shared<const std::vector<CheckedRow>>(checkedRows(m_rows));
    const auto keyed = std::find_if(rows->begin(), rows->end(),
                                    [](const CheckedRow& row) { return !row.key.isEmpty(); });
    // Nothing to ask of a volume (no check, an archive's entries): shown at once.
    if (keyed == rows->end()) {
        const CheckedTotals totals = totalsOf(m_files, *rows);
        m_show(selectedText(totals.count, totals.bytes));
        return;
    }
    auto totals = std::make_shared<CheckedTotals>();
    jobs::Call call;
    call.volume = jobs::Executor::volumeOf(keyed->key);
    // The work holds no pointer to the panel and reads the copied rows, so the model may change
    // meanwhile.
    call.work = [&files = m_files, rows, totals] { *totals = totalsOf(files, *rows); };
    call.done = [this, totals] { m_show(selectedText(totals->count, totals->bytes)); };
    call.ticket = &m_count;
    m_executor.run(m_calls, std::move(call));
}

} // namespace tq
