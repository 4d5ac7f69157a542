#include "find/frmFind.h"

#include "common/FileTypes.h"
#include "controls/DialogPlacement.h"
#include "controls/Twips.h"
#include "find/FindJob.h"
#include "find/FindRules.h"
#include "jobs/JobRunner.h"
#include "platform/Drives.h"
#include "platform/Files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

namespace tq::find {

using controls::placeNamed;

frmFind::frmFind(const FindServices& services, jobs::JobRunner& runner, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      m_services(services), m_runner(runner), m_results(new FindResults(this)) {
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("Find File"));
    buildControls();
    connect(cmdFind, &QPushButton::clicked, this, &frmFind::cmdFind_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmFind::cmdClear_Click);
    connect(cmdUnload, &QPushButton::clicked, this, &frmFind::cmdUnload_Click);
}

frmFind::~frmFind() {
    stopSearch();
}

void frmFind::buildControls() {
    using controls::twipsToPixels;
    setFixedSize(twipsToPixels(7320), twipsToPixels(4275));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Label1 = placeNamed(new QLabel(QStringLiteral("Named"), this), "Label1", 720, 390, 615, 225);
    txtExt = placeNamed(new QComboBox(this), "txtExt", 1440, 360, 2655, 315);
    txtExt->setEditable(true);
    txtExt->setInsertPolicy(QComboBox::NoInsert);
    txtExt->addItems(standardPatterns());
    txtExt->setEditText(QStringLiteral("*.*"));
    Label1->setBuddy(txtExt);
    cmdFind = placeNamed(new QPushButton(QStringLiteral("&Search"), this), "cmdFind", 4680, 120,
                         1335, 375);
    cmdFind->setDefault(true);
    chkMatchCase = placeNamed(new QCheckBox(QStringLiteral("Case Sensitive"), this), "chkMatchCase",
                              4320, 720, 1575, 195);
    cmdClear = placeNamed(new QPushButton(QStringLiteral("&New Search"), this), "cmdClear", 6000,
                          120, 1290, 375);
    cmdUnload = placeNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdUnload", 6000, 600,
                           1305, 375);

    ListView1 = placeNamed(new QTreeView(this), "ListView1", 38, 1080, 7215, 3135);
    ListView1->setModel(m_results);
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setUniformRowHeights(true); // a long list stays cheap to grow and scroll
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionsClickable(false);
    for (int column = 0; column < 5; ++column)
        ListView1->setColumnWidth(column, twipsToPixels(1440));

    txtPath = placeNamed(new QLineEdit(this), "txtPath", 120, 4440, 2895, 315);
    txtText = placeNamed(new QLineEdit(this), "txtText", 3120, 4440, 2895, 315);
}

void frmFind::cmdFind_Click() {
    stopSearch(); // a search still running gives way to this one
    m_results->clear();
    if (txtExt->currentText().isEmpty())
        txtExt->setEditText(QStringLiteral("*.*"));
    const QString pattern = txtExt->currentText();
    setWindowTitle(QStringLiteral("Finding Files Named ") + pattern);

    platform::Files& files = m_services.files;
    FindRequest request{txtPath->text(), pattern, txtText->text(), chkMatchCase->isChecked()};
    const uint64_t search = ++m_search;
    QPointer<frmFind> self(this);
    auto job = std::make_unique<FindJob>(
        files, m_services.treeScan, m_services.clock, m_services.drives.map(),
        files.currentDirectory(), std::move(request), [self, search](std::vector<ResultRow> rows) {
            if (self && self->m_search == search)
                self->addRows(std::move(rows));
        });
    m_searching = true;
    jobs::JobOptions options;
    options.progressDialog = false; // the caption and the growing list show the progress
    m_job = m_runner.start(
        std::move(job),
        [self, search, pattern](const jobs::JobResult&) {
            if (!self || self->m_search != search)
                return;
            self->m_searching = false;
            self->setWindowTitle(QString::number(self->m_results->count()) +
                                 QStringLiteral(" Files Named ") + pattern +
                                 QStringLiteral(" DONE!!"));
        },
        std::move(options));
}

void frmFind::cmdClear_Click() {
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
    m_results->addFound(std::move(rows));
}

const QString& frmFind::typeOf(const QString& name) {
    const QString ext = GetExt(name);
    auto it = m_types.find(ext);
    if (it == m_types.end())
        it = m_types.insert(ext, GetFileType(m_services.registry, m_services.ui, ext));
    return *it;
}

} // namespace tq::find
