#pragma once

#include "jobs/Job.h"

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tq::jobs {

// The progress of one long job: its title as the caption, the item being worked on, a bar and
// Cancel. Window-modal over `owner` and shown with show(): the window keeps repainting, and
// nothing here runs an event loop of its own. Cancel (or Esc, or closing it) calls `onCancel`
// once; the dialog stays until its runner closes it when the job has ended.
class JobProgressDialog : public QDialog {
    Q_OBJECT

public:
    JobProgressDialog(QWidget* owner, const QString& title, std::function<void()> onCancel);

    void setProgress(const JobProgress& progress);

    QString itemText() const;
    const QProgressBar& bar() const { return *m_bar; }
    QPushButton& cancelButton() { return *m_cancel; }

protected:
    void reject() override;

private:
    void showItem();

    QLabel* m_item;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    QString m_current;
    std::function<void()> m_onCancel;
};

} // namespace tq::jobs
