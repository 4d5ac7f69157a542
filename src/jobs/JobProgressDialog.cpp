/*
 * Shows a job's progress snapshots as an item line, a bar and, when files are counted, a line of
 * figures. Each snapshot passes through setProgressAt(), which also records a time and byte
 * sample; speed() derives the rate from the oldest and newest samples kept, and progressFigures()
 * turns it into text. Pausing empties the samples and tells the owner through a callback.
 * Cancelling only passes the request on and disables the buttons, leaving the dialog open.
 */
#include "jobs/JobProgressDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tq::jobs {

namespace {

// The bar counts in thousandths: QProgressBar holds int, job totals are 64-bit byte counts.
constexpr int BarSteps = 1000;
// The speed is what the last seconds made, so a change of pace shows soon.
constexpr std::chrono::seconds SpeedWindow{5};

QString sizeText(int64_t bytes) {
    return QLocale::system().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

// Seconds are rounded up, minutes and hours to the nearest: 90 s gives (90 + 30) / 60 = 2 min, and
// 5400 s gives (5400 + 1800) / 3600 = 2 h.
QString timeLeftText(double seconds) {
    // Units without plurals: the source language has no translation to give it "1 second".
    const auto s = static_cast<int>(std::ceil(seconds));
    if (s < 60)
        return JobProgressDialog::tr("about %1 s left").arg(s);
    if (s < 3600)
        return JobProgressDialog::tr("about %1 min left").arg((s + 30) / 60);
    return JobProgressDialog::tr("about %1 h left").arg((s + 1800) / 3600);
}

} // namespace

QString progressFigures(const JobProgress& progress, std::optional<double> bytesPerSecond,
                        bool paused) {
    QStringList parts;
    parts << JobProgressDialog::tr("%1 of %2 files")
                 .arg(QLocale::system().toString(progress.itemsDone),
                      QLocale::system().toString(progress.itemsTotal));
    if (progress.total > 0)
        parts << JobProgressDialog::tr("%1 of %2")
                     .arg(sizeText(progress.done), sizeText(progress.total));
    if (paused) {
        parts << JobProgressDialog::tr("Paused");
    } else if (bytesPerSecond && *bytesPerSecond > 0) {
        // Reached only with a speed above zero, which also keeps the division for the time left
        // from dividing by zero.
        parts << JobProgressDialog::tr("%1/s").arg(sizeText(static_cast<int64_t>(*bytesPerSecond)));
        if (progress.total > progress.done)
            parts << timeLeftText(double(progress.total - progress.done) / *bytesPerSecond);
    }
    return parts.join(QStringLiteral(", "));
}

JobProgressDialog::JobProgressDialog(QWidget* owner, const QString& title,
                                     std::function<void()> onCancel,
                                     std::function<void(bool paused)> onPause)
    : QDialog(owner), m_item(new QLabel(this)), m_figures(new QLabel(this)),
      m_bar(new QProgressBar(this)), m_cancel(new QPushButton(tr("Cancel"), this)),
      m_onCancel(std::move(onCancel)), m_onPause(std::move(onPause)) {
    setObjectName(QStringLiteral("JobProgressDialog"));
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_item->setTextFormat(Qt::PlainText);
    m_item->setMinimumWidth(400);
    m_figures->setTextFormat(Qt::PlainText);
    m_figures->hide();     // until a report counts files
    m_bar->setRange(0, 0); // busy until the first report with a total
    m_bar->setTextVisible(false);
    auto* buttons = new QDialogButtonBox(this);
    if (m_onPause) {
        m_pause = new QPushButton(tr("&Pause"), this);
        m_pause->setObjectName(QStringLiteral("pause"));
        buttons->addButton(m_pause, QDialogButtonBox::ActionRole);
        connect(m_pause, &QPushButton::clicked, this, &JobProgressDialog::togglePause);
    }
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    // The Cancel button has the reject role, so a click ends up in the same reject() as Esc and
    // closing the window.
    connect(buttons, &QDialogButtonBox::rejected, this, &JobProgressDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_item);
    layout->addWidget(m_bar);
    layout->addWidget(m_figures);
    layout->addWidget(buttons);
}

void JobProgressDialog::setProgressAt(const JobProgress& progress, Clock::time_point now) {
    if (progress.total > 0) {
        // Clamping keeps the bar's value within 0 to BarSteps even if a job reports more done than
        // its total. For example, 300 of 1200 gives 300 * 1000 / 1200 = 250.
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
    // Kept so that togglePause() can rebuild the figures line without waiting for another report.
    m_last = progress;
    if (progress.itemsTotal > 0) {
        if (!m_paused) {
            m_samples.emplace_back(now, progress.done);
            // The oldest sample goes only when the next one is itself at least five seconds old,
            // so the span kept still covers the window. With samples at 0, 2, 4 and 7 s, the one
            // at 0 is dropped and speed is measured from 2 to 7. Two samples always stay, so
            // widely spaced reports still give a speed.
            while (m_samples.size() > 2 && now - m_samples[1].first >= SpeedWindow)
                m_samples.pop_front();
        }
        m_figures->setText(progressFigures(progress, speed(), m_paused));
        m_figures->show();
    }
}

std::optional<double> JobProgressDialog::speed() const {
    if (m_samples.size() < 2)
        return std::nullopt;
    const auto& [start, startBytes] = m_samples.front();
    const auto& [end, endBytes] = m_samples.back();
    const double seconds = std::chrono::duration<double>(end - start).count();
    // Over a very short span a single burst would give a wild figure, so no speed is shown until
    // the samples lie 0.2 s apart.
    if (seconds < 0.2)
        return std::nullopt;
    return double(endBytes - startBytes) / seconds;
}

QString JobProgressDialog::itemText() const {
    return m_current;
}

QString JobProgressDialog::figuresText() const {
    return m_figures->text();
}

void JobProgressDialog::showItem() {
    // Long paths keep their drive and their name; the middle gives way.
    const int width = std::max(m_item->width(), m_item->minimumWidth());
    // Only the label gets the shortened text. m_current keeps the full one, which itemText()
    // returns and setProgressAt() compares with.
    m_item->setText(m_item->fontMetrics().elidedText(m_current, Qt::ElideMiddle, width));
}

void JobProgressDialog::togglePause() {
    m_paused = !m_paused;
    m_pause->setText(m_paused ? tr("&Resume") : tr("&Pause"));
    // The time paused is not time the work took: the speed starts again after it.
    m_samples.clear();
    // Redrawn at once, without a speed, because the samples are gone: after resuming, two new ones
    // are needed before it shows again.
    if (m_last.itemsTotal > 0)
        m_figures->setText(progressFigures(m_last, std::nullopt, m_paused));
    if (m_onPause)
        m_onPause(m_paused);
}

void JobProgressDialog::reject() {
    // The job decides when it has stopped; the dialog goes when the runner reports it ended.
    if (!m_cancel->isEnabled())
        return;
    // The disabled button doubles as the mark that cancelling was asked for, so a second Esc
    // returns early and m_onCancel runs once. Pause is disabled with it, and QDialog::reject() is
    // not called, since that would hide the dialog.
    m_cancel->setEnabled(false);
    if (m_pause)
        m_pause->setEnabled(false);
    if (m_onCancel)
        m_onCancel();
}

} // namespace tq::jobs
