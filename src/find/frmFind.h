#pragma once

#include "find/FindResults.h"
#include "jobs/JobHandle.h"

#include <QDialog>
#include <QHash>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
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

// Where a result leads in the main window: opening the file, and showing it in its folder
// (true when the window went there). One not given is not offered.
struct FindOutlets {
    std::function<void(const QString& path)> open;
    std::function<bool(const QString& folder, const QString& name)> showInFolder;
};

// The Find File dialog: walks a folder tree (the current drive's root unless the "Look in"
// field txtPath names one) and lists every file whose name passes the pattern, optionally only
// files holding the "Text inside" field's txtText. The walk runs as a job; the caption tells how
// it goes ("Finding Files Named *.jpg", then "12 Files Named *.jpg DONE!!") and the dialog stays
// usable: Search starts over, New Search stops and clears, Close stops and closes. The dialog
// can be resized; the columns grow to their texts until the user sets their widths. A result opens
// with a double click or Enter; its context menu opens it or shows it in its folder in the
// main window, closing the dialog.
class frmFind : public QDialog {
    Q_OBJECT
public:
    frmFind(const FindServices& services, jobs::JobRunner& runner, QWidget* owner = nullptr,
            FindOutlets outlets = {});
    ~frmFind() override;

    void cmdFind_Click();
    void cmdClear_Click();
    void cmdUnload_Click();
    // The current result: opened (a double click, Enter), or its menu popped up at `globalPos`.
    void ListView1_DblClick();
    void ListView1_MouseUp(Qt::MouseButton button, const QPoint& globalPos);
    void mnuOpenResult_Click();
    void mnuShowInFolder_Click();

    // The full path of the result at `place` (0 = top).
    QString resultPath(int place) const;

    bool searching() const { return m_searching; }
    FindResults& results() { return *m_results; }

    QLabel* Label1;
    QComboBox* txtExt;
    QPushButton* cmdFind;
    QCheckBox* chkMatchCase;
    QPushButton* cmdClear;
    QPushButton* cmdUnload;
    QTreeView* ListView1;
    QLabel* lblPath;
    QLineEdit* txtPath;
    QLabel* lblText;
    QLineEdit* txtText;
    QMenu* mnuResult;
    QAction* mnuOpenResult;
    QAction* mnuShowInFolder;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls();
    void stopSearch();
    void addRows(std::vector<ResultRow> rows);
    // Widens the columns to the texts of the `added` rows at the top, unless set by hand.
    void fitColumns(int added);
    const QString& typeOf(const QString& name);
    int currentPlace() const;

    FindServices m_services;
    jobs::JobRunner& m_runner;
    FindOutlets m_outlets;
    FindResults* m_results;
    jobs::JobHandle m_job;
    bool m_searching = false;
    uint64_t m_search = 0;           // which search the rows arriving belong to
    QHash<QString, QString> m_types; // type description per extension
    // Where the results' search started: its root as typed and the current directory then.
    QString m_searchRoot;
    QString m_searchDirectory;
    bool m_fittingColumns = false;          // our own widening is not the user's
    std::array<bool, 5> m_widthSetByHand{}; // by column
    std::array<qsizetype, 5> m_longestMeasured{};
};

} // namespace tq::find
