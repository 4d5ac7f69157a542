/*
 * Recounts the checked rows from the list itself at every relevant signal and hands the finished
 * text on, so no running total is kept that could drift. The constructor only wires the signals:
 * until one arrives or update() is called directly, nothing is shown.
 */
#include "filelist/CheckedRowsPanel.h"

#include "controls/ListModel.h"
#include "filelist/SelectionTotals.h"
#include "filelist/StatusTexts.h"

namespace tq {

CheckedRowsPanel::CheckedRowsPanel(platform::Files& files, controls::ListModel& rows,
                                   std::function<void(const QString&)> show, QObject* parent)
    : QObject(parent), m_files(files), m_rows(rows), m_show(std::move(show)) {
    using controls::ListModel;
    // Qt sends an empty role list when any role may have changed, so that case must recount too.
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
    const CheckedTotals totals = checkedTotals(m_files, m_rows);
    m_show(selectedText(totals.count, totals.bytes));
}

} // namespace tq
