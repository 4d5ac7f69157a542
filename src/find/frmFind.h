#pragma once

#include "find/FindResults.h"
#include "jobs/JobHandle.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace tq::platform {
class Clock;
class Drives;
class Files;
class Registry;
class TreeScan;
class Ui;
} // namespace tq::platform
namespace tq::jobs {
class JobRunner;
}

namespace tq::find {

struct ResultRow;

// The services Find uses; six, so one struct rather than six constructor arguments.
struct FindServices {
    platform::Files& files;
    platform::TreeScan& treeScan;
    platform::Drives& drives;
    platform::Clock& clock;
    platform::Registry& registry;
    platform::Ui& ui;
};

// The Find File dialog: walks a folder tree (the current drive's root unless
// txtPath names one) and lists every file whose name passes the pattern,
// optionally only files holding txtText. The walk runs as a job; the caption
// tells how it goes ("Finding Files Named *.jpg", then "12 Files Named *.jpg
// DONE!!") and the dialog stays usable: Search starts over, New Search stops
// and clears, Close stops and closes.
class frmFind : public QDialog {
    Q_OBJECT
public:
    frmFind(const FindServices& services, jobs::JobRunner& runner, QWidget* owner = nullptr);
    ~frmFind() override;

    void cmdFind_Click();
    void cmdClear_Click();
    void cmdUnload_Click();

    bool searching() const { return m_searching; }
    FindResults& results() { return *m_results; }

    QLabel* Label1;
    QComboBox* txtExt;
    QPushButton* cmdFind;
    QCheckBox* chkMatchCase;
    QPushButton* cmdClear;
    QPushButton* cmdUnload;
    QTreeView* ListView1;
    QLineEdit* txtPath; // below the visible area, still in the tab order
    QLineEdit* txtText;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls();
    void stopSearch();
    void addRows(std::vector<ResultRow> rows);
    const QString& typeOf(const QString& name);

    FindServices m_services;
    jobs::JobRunner& m_runner;
    FindResults* m_results;
    jobs::JobHandle m_job;
    bool m_searching = false;
    uint64_t m_search = 0;           // which search the rows arriving belong to
    QHash<QString, QString> m_types; // type description per extension
};

} // namespace tq::find
