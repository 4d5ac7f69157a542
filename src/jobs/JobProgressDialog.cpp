#include "jobs/JobProgressDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tq::jobs {

namespace {

// The bar counts in thousandths: QProgressBar holds int, job totals are 64-bit byte counts.
constexpr int BarSteps = 1000;

} // namespace

JobProgressDialog::JobProgressDialog(QWidget* owner, const QString& title,
                                     std::function<void()> onCancel)
    : QDialog(owner), m_item(new QLabel(this)), m_bar(new QProgressBar(this)),
      m_cancel(new QPushButton(tr("Cancel"), this)), m_onCancel(std::move(onCancel)) {
    setObjectName(QStringLiteral("JobProgressDialog"));
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_item->setTextFormat(Qt::PlainText);
    m_item->setMinimumWidth(400);
    m_bar->setRange(0, 0); // busy until the first report with a total
    m_bar->setTextVisible(false);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &JobProgressDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_item);
    layout->addWidget(m_bar);
    layout->addWidget(buttons);
}

void JobProgressDialog::setProgress(const JobProgress& progress) {
    if (progress.total > 0) {
        const int64_t done = std::clamp<int64_t>(progress.done, 0, progress.total);
        m_bar->setRange(0, BarSteps);
        m_bar->setValue(static_cast<int>(done * BarSteps / progress.total));
    } else {
        m_bar->setRange(0, 0);
    }
    if (progress.current != m_current) {
        m_current = progress.current;
        showItem();
    }
}

QString JobProgressDialog::itemText() const {
    return m_current;
}

void JobProgressDialog::showItem() {
    // Long paths keep their drive and their name; the middle gives way.
    const int width = std::max(m_item->width(), m_item->minimumWidth());
    m_item->setText(m_item->fontMetrics().elidedText(m_current, Qt::ElideMiddle, width));
}

void JobProgressDialog::reject() {
    // The job decides when it has stopped; the dialog goes when the runner reports it ended.
    if (!m_cancel->isEnabled())
        return;
    m_cancel->setEnabled(false);
    if (m_onCancel)
        m_onCancel();
}

} // namespace tq::jobs
