#pragma once

#include "jobs/Job.h"

#include <QDialog>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tq::jobs {

// The figures line of work on files: "3 of 10 files, 120 MB of 1.00 GB, 85.0 MB/s, about 12
// seconds left" (the speed and the time left only where known; "Paused" while paused).
QString progressFigures(const JobProgress& progress, std::optional<double> bytesPerSecond,
                        bool paused);

// The progress of one long job: its title as the caption, the item being worked on, a bar and
// Cancel; for work on files (a progress that counts them) a line of figures with the speed and
// the time left, and Pause/Resume where the job can wait. Window-modal over `owner` and shown
// with show(): the window keeps repainting, and nothing here runs an event loop of its own.
// Cancel (or Esc, or closing it) calls `onCancel` once; the dialog stays until its runner
// closes it when the job has ended.
class JobProgressDialog : public QDialog {
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    JobProgressDialog(QWidget* owner, const QString& title, std::function<void()> onCancel,
                      std::function<void(bool paused)> onPause = {});

    void setProgress(const JobProgress& progress) { setProgressAt(progress, Clock::now()); }
    // As setProgress, sampled at `now` (the speed is measured over the last few seconds).
    void setProgressAt(const JobProgress& progress, Clock::time_point now);

    QString itemText() const;
    QString figuresText() const;
    const QProgressBar& bar() const { return *m_bar; }
    QPushButton& cancelButton() { return *m_cancel; }
    // Null unless the job can pause.
    QPushButton* pauseButton() { return m_pause; }

protected:
    void reject() override;

private:
    void showItem();
    void togglePause();
    std::optional<double> speed() const;

    QLabel* m_item;
    QLabel* m_figures;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    QPushButton* m_pause = nullptr;
    QString m_current;
    JobProgress m_last;
    bool m_paused = false;
    std::deque<std::pair<Clock::time_point, int64_t>> m_samples; // bytes done, recent ones
    std::function<void()> m_onCancel;
    std::function<void(bool)> m_onPause;
};

} // namespace tq::jobs
