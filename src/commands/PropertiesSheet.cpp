/*
 * Shows one path's facts in a dialog, keeps a folder's totals up to date while a job counts them,
 * and writes the read-only flag back. The constructor builds the widgets from the facts and then,
 * for a folder, starts the count, whose handlers bring new figures to showFigures. The check box
 * is compared with m_readOnly, the state last known to be on the file: that comparison enables
 * Apply and decides whether apply() writes at all. Closing or deleting the sheet cancels the
 * count.
 */
#include "commands/PropertiesSheet.h"

#include "common/ErrorReporting.h"
#include "jobs/FolderSizeJob.h"
#include "jobs/JobRunner.h"
#include "platform/Ui.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tq {

namespace {

QFrame* line(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// The object name lets the label be looked up, and the text can be selected with the mouse for
// copying.
QLabel* value(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Tries three sources in turn: the type's own icon in the theme, the theme's plain folder or text
// icon, then the style's built-in picture, which needs no icon theme.
QIcon typeIcon(const PropertiesFacts& facts, const QStyle& style) {
    const QIcon fallback = style.standardIcon(facts.isRecycleBin ? QStyle::SP_TrashIcon
                                              : facts.isFolder   ? QStyle::SP_DirIcon
                                                                 : QStyle::SP_FileIcon);
    return QIcon::fromTheme(facts.iconName,
                            QIcon::fromTheme(facts.isFolder ? QStringLiteral("folder")
                                                            : QStringLiteral("text-x-generic"),
                                             fallback));
}

} // namespace

// m_readOnly is read from the member m_facts, not from the parameter, which has been moved from by
// then; this relies on m_facts being declared before m_readOnly. build() must come before
// startCount(), which writes into the labels at once.
PropertiesSheet::PropertiesSheet(platform::Files& files, platform::FileProperties& properties,
                                 platform::Ui& ui, jobs::JobRunner& jobs, PropertiesFacts facts,
                                 QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      m_files(files), m_properties(properties), m_ui(ui), m_jobs(jobs), m_facts(std::move(facts)),
      m_readOnly(m_facts.readOnly) {
    setObjectName(QStringLiteral("PropertiesSheet"));
    setWindowTitle(m_facts.name + tr(" Properties"));
    setModal(false);
    build();
    if (m_facts.isFolder)
        startCount();
}

// Covers a sheet that is deleted without being closed, as PropertySheets does with those still
// open when it goes; done() is not called then.
PropertiesSheet::~PropertiesSheet() {
    m_count.cancel();
}

void PropertiesSheet::build() {
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imgType"));
    const QIcon picture = typeIcon(m_facts, *style());
    setWindowIcon(picture);
    icon->setPixmap(picture.pixmap(32, 32));
    lblName = value(this, QStringLiteral("lblName"), m_facts.name);

    auto* grid = new QGridLayout;
    int row = 0;
    // Caption and field share a row: the counter moves on with the second addWidget, ready for the
    // next call.
    const auto add = [&](const QString& caption, QWidget* field) {
        grid->addWidget(new QLabel(caption, this), row, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(field, row++, 1);
    };
    const auto separator = [&] { grid->addWidget(line(this), row++, 0, 1, 2); };

    add(tr("Type:"), lblType = value(this, QStringLiteral("lblType"), m_facts.typeName));
    add(tr("Location:"),
        lblLocation = value(this, QStringLiteral("lblLocation"), m_facts.location));
    // A folder's size starts blank here; startCount() fills it before the constructor returns.
    add(tr("Size:"), lblSize = value(this, QStringLiteral("lblSize"),
                                     m_facts.isFolder ? QString() : sizeText(m_facts.size)));
    // The label exists for a file too, so the public pointer is valid, but it is hidden and gets
    // no row in the grid.
    lblContains = value(this, QStringLiteral("lblContains"));
    if (m_facts.isFolder)
        add(tr("Contains:"), lblContains);
    else
        lblContains->hide();
    separator();
    add(tr("Created:"),
        lblCreated = value(this, QStringLiteral("lblCreated"),
                           m_facts.created.isEmpty() ? tr("(not kept)") : m_facts.created));
    add(tr("Modified:"),
        lblModified = value(this, QStringLiteral("lblModified"), m_facts.modified));
    add(tr("Accessed:"),
        lblAccessed = value(this, QStringLiteral("lblAccessed"), m_facts.accessed));
    separator();

    auto* attributes = new QWidget(this);
    auto* boxes = new QHBoxLayout(attributes);
    boxes->setContentsMargins(0, 0, 0, 0);
    chkReadOnly = new QCheckBox(tr("&Read-only"), attributes);
    chkHidden = new QCheckBox(tr("H&idden"), attributes);
    chkArchive = new QCheckBox(tr("&Archive"), attributes);
    chkReadOnly->setObjectName(QStringLiteral("chkReadOnly"));
    chkHidden->setObjectName(QStringLiteral("chkHidden"));
    chkArchive->setObjectName(QStringLiteral("chkArchive"));
    // The boxes are set before toggled is connected below: the handler uses cmdApply, which has
    // not been created yet.
    chkReadOnly->setChecked(m_facts.readOnly);
    chkHidden->setChecked(m_facts.hidden);
    chkArchive->setChecked(m_facts.archive);
    // Hidden follows the name and Archive the kind of file: shown, not changed here. The
    // Recycle Bin's own permissions are the trash's business.
    chkReadOnly->setEnabled(!m_facts.isRecycleBin);
    chkHidden->setEnabled(false);
    chkArchive->setEnabled(false);
    boxes->addWidget(chkReadOnly);
    boxes->addWidget(chkHidden);
    boxes->addWidget(chkArchive);
    boxes->addStretch();
    add(tr("Attributes:"), attributes);
    separator();
    add(tr("Owner:"), lblOwner = value(this, QStringLiteral("lblOwner"), m_facts.owner));
    add(tr("Group:"), lblGroup = value(this, QStringLiteral("lblGroup"), m_facts.group));
    add(tr("Permissions:"),
        lblPermissions = value(this, QStringLiteral("lblPermissions"), m_facts.permissions));
    grid->setColumnStretch(1, 1);

    cmdOk = new QPushButton(tr("OK"), this);
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdApply = new QPushButton(tr("&Apply"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdOk->setDefault(true);
    cmdApply->setEnabled(false);
    connect(cmdOk, &QPushButton::clicked, this, &PropertiesSheet::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdApply, &QPushButton::clicked, this, &PropertiesSheet::cmdApply_Click);
    // Apply is on just while the box differs from the file: with m_readOnly false, a tick enables
    // it and taking the tick away disables it again.
    connect(chkReadOnly, &QCheckBox::toggled, this,
            [this](bool on) { cmdApply->setEnabled(on != m_readOnly); });

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(12);
    top->addWidget(lblName, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdApply);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(line(this));
    page->addLayout(grid);
    page->addStretch();
    page->addLayout(buttons);
    setMinimumWidth(380);
}

// Starts the job that adds up the folder. The figures are shared between the job and both
// handlers, so they stay alive whichever goes first.
void PropertiesSheet::startCount() {
    auto job = std::make_unique<jobs::FolderSizeJob>(m_files, m_facts.path);
    // Must be fetched before the job is moved into start(), which leaves the local pointer null.
    const std::shared_ptr<const jobs::FolderSizeFigures> figures = job->figures();
    // Zeros with trailing dots stand in the labels until the first progress arrives.
    showFigures(jobs::FolderSize{}, false);
    // The sheet may close before the count ends: the handlers look it up first.
    QPointer<PropertiesSheet> sheet(this);
    jobs::JobOptions options;
    options.progressDialog = false;
    // The progress argument is not used; the numbers come from a snapshot of the shared figures.
    options.onProgress = [sheet, figures](const jobs::JobProgress&) {
        if (sheet)
            sheet->showFigures(figures->snapshot(), false);
    };
    // The last snapshot is shown without the dots, whatever result the job reports. The handle is
    // kept so that done() and the destructor can cancel the count.
    m_count = m_jobs.start(
        std::move(job),
        [sheet, figures](const jobs::JobResult&) {
            if (sheet)
                sheet->showFigures(figures->snapshot(), true);
        },
        std::move(options));
}

// For a file no job is started, so the handle is not valid and the answer is false.
bool PropertiesSheet::counting() const {
    return m_count.isValid() && !m_count.isFinished();
}

// Writes the totals into both labels; dots after the size mean the count is still running. For the
// bin, its own item count goes outside the brackets and the job's count inside: 2 items holding 5
// files and 1 folder read "2 Items (5 Files, 1 Folder)".
void PropertiesSheet::showFigures(const jobs::FolderSize& figures, bool finished) {
    lblSize->setText(sizeText(figures.bytes) + (finished ? QString() : QStringLiteral("...")));
    QString contains;
    if (m_facts.isRecycleBin)
        contains = QLocale().toString(static_cast<qlonglong>(m_facts.binItems)) +
                   (m_facts.binItems == 1 ? tr(" Item (") : tr(" Items (")) +
                   contentsText(figures.files, figures.folders) + u')';
    else
        contains = contentsText(figures.files, figures.folders);
    // Folders that could not be read are missing from the totals, so their number is added: "5
    // Files, 1 Folder; 3 could not be read".
    if (figures.unreadableFolders > 0)
        contains += QStringLiteral("; ") +
                    QLocale().toString(static_cast<qlonglong>(figures.unreadableFolders)) +
                    tr(" could not be read");
    lblContains->setText(contains);
}

// Returns false only when the write failed; with nothing to change it returns true without
// touching the file, so OK can still close the sheet.
bool PropertiesSheet::apply() {
    const bool wanted = chkReadOnly->isChecked();
    if (wanted == m_readOnly)
        return true;
    try {
        m_properties.setReadOnly(m_facts.path, wanted);
    } catch (const platform::Failure& failure) {
        ReportError(m_ui, tr("Properties"), failure);
        // The box goes back to the file's state. This fires toggled, whose handler finds no
        // difference and disables Apply.
        chkReadOnly->setChecked(m_readOnly);
        return false;
    }
    // Updated only after the write has succeeded. The box itself does not change here, so toggled
    // does not fire and Apply has to be disabled by hand.
    m_readOnly = wanted;
    cmdApply->setEnabled(false);
    return true;
}

void PropertiesSheet::cmdOk_Click() {
    // After a failed write the sheet stays open, with the box put back.
    if (apply())
        accept();
}

void PropertiesSheet::cmdApply_Click() {
    apply();
}

// OK, Cancel and the window's close button all end here, through accept() or reject(). The count
// is cancelled before the base class hides the dialog, which may also lead to its deletion.
void PropertiesSheet::done(int result) {
    m_count.cancel();
    QDialog::done(result);
}

} // namespace tq
