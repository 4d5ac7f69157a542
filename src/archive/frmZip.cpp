#include "archive/frmZip.h"

#include "archive/ArchiveError.h"
#include "archive/ArchiveWork.h"
#include "archive/CGZipFiles.h"
#include "archive/DialogLayout.h"
#include "common/ErrorReporting.h"
#include "common/Helpers.h"
#include "common/Location.h"
#include "controls/CaptionFit.h"
#include "controls/DialogPlacement.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/FileListBox.h"
#include "controls/ListModel.h"
#include "platform/DriveMap.h"
#include "platform/Drives.h"
#include "platform/Platform.h"
#include "platform/Zip32.h"
#include "window/FileManagerContext.h"
#include "window/ListBoxReads.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStyle>

#include <algorithm>

namespace tq::archive {

using platform::MsgButtons;
using platform::MsgResult;

namespace {

QString folderOf(const QString& path) {
    return path.left(path.lastIndexOf(u'\\') + 1);
}

// The deepest folder that holds every file (with its trailing backslash), so that the archive
// names them as the user sees them there; files on several drives share none, and the first
// file's folder is taken (the others are then stored by their names alone).
QString sharedFolder(const QStringList& files) {
    if (files.isEmpty())
        return QString();
    QString shared = folderOf(files.first());
    for (const QString& file : files) {
        const QString folder = folderOf(file);
        qsizetype same = 0; // the length of the common part, up to a backslash
        for (qsizetype i = 0; i < std::min(shared.size(), folder.size()); ++i) {
            if (shared[i].toCaseFolded() != folder[i].toCaseFolded())
                break;
            if (shared[i] == u'\\')
                same = i + 1;
        }
        if (same == 0)
            return folderOf(files.first());
        shared.truncate(same);
    }
    return shared;
}

} // namespace

frmZip::frmZip(FileManagerContext& window, std::shared_ptr<ArchiveMessages> messages,
               QWidget* parent)
    : QDialog(parent), m_window(window), m_messages(std::move(messages)) {
    setObjectName(QStringLiteral("frmZip"));
    setWindowTitle(tr("Zip Files"));
    fixDialogSize(this, 8190, 5145);
    platform::Platform& platform = window.platform();

    Image1 = new QLabel(this);
    place(Image1, 0, 0, 645, 630);
    const QIcon icon = QIcon::fromTheme(QStringLiteral("package-x-generic"),
                                        style()->standardIcon(QStyle::SP_DriveHDIcon));
    Image1->setPixmap(icon.pixmap(Image1->size()));
    Label1 = new QLabel(tr("Double Click On The Files You Want To Compile:"), this);
    place(Label1, 840, 0, 2895, 495);
    Label3 = new QLabel(tr("Click On The Files You Want To Remove From The Combo List"), this);
    place(Label3, 120, 840, 3495, 375);
    Label2 = new QLabel(tr("Zip Name:"), this);
    place(Label2, 120, 1920, 1815, 255); // wide enough for "Zip Name:" in today's fonts
    for (QLabel* label : {Label1, Label3})
        label->setWordWrap(true);
    Text1 = new QLineEdit(this);
    place(Text1, 120, 2280, 3615, 285);
    cmdOk = new QPushButton(tr("&Ok"), this);
    place(cmdOk, 960, 2760, 975, 375);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    place(cmdCancel, 1920, 2760, 1095, 375);
    cmdAdd = new QPushButton(tr("&Add Selected Files"), this);
    place(cmdAdd, 120, 1380, 2055, 375);
    controls::fitWrappedHeight(*Label3, cmdAdd->y());
    List1 = new QListWidget(this);
    List1->setToolTip(tr("Click On The Files You Want To Remove From The Combo List"));
    place(List1, 0, 3360, 6015, 1815);
    Drive1 = new controls::DriveListBox(platform.drives(), listBoxReads(window.executor()), this);
    place(Drive1, 3840, 0, 2175, 315);
    Dir1 = new controls::DirListBox(platform.files(), listBoxReads(window.executor()), this);
    place(Dir1, 3840, 360, 2175, 3015);
    File1 = new controls::FileListBox(platform.files(), listBoxReads(window.executor()), this);
    place(File1, 6000, 0, 2175, 5160);
    File1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Tab follows the work: the drive, folder and files to take, adding them, the archive's name,
    // OK or Cancel, then the list of what is taken.
    const QList<QWidget*> order{Drive1, Dir1, File1, cmdAdd, Text1, cmdOk, cmdCancel, List1};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    Drive1->setFocus(); // where the work starts, when the dialog is shown
    // The label names the field for a screen reader; a list takes no label's name.
    Label2->setBuddy(Text1);
    List1->setAccessibleName(tr("Files To Zip"));
    for (auto* name : {Image1, Label1, Label3, Label2})
        name->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Steps start(platform.ui(), QStringLiteral("frmZip.Form_Load"));
    start([&] {
        const QString folder = startFolder();
        // A folder that answers late shows its files through Dir1_Change when it comes.
        const bool shown =
            Dir1->setPath(folder, {.shown = {}, .failed = [this](const platform::Failure& f) {
                                       ReportError(m_window.platform().ui(),
                                                   QStringLiteral("frmZip.Form_Load"), f);
                                   }});
        Drive1->setDrive(folder);
        if (shown)
            File1->setPath(Dir1->path());
    });
    collectTickedRows();

    connect(Drive1, &controls::DriveListBox::driveChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &controls::DirListBox::pathChanged, this, [this] { Dir1_Change(); });
    connect(File1, &controls::FileListBox::fileActivated, this, [this] { File1_DblClick(); });
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    controls::mirrorForRightToLeft(this);
}

QString frmZip::startFolder() {
    const Location& shown = m_window.location();
    switch (shown.kind()) {
    case Location::Kind::None:
    case Location::Kind::RecycleBin:
        return m_window.platform().files().currentDirectory();
    case Location::Kind::Archive:
        return folderOf(shown.path());
    default:
        return shown.path();
    }
}

void frmZip::collectTickedRows() {
    if (m_window.location().kind() != Location::Kind::Folder)
        return;
    const controls::ListModel& rows = m_window.rows();
    QStringList files;
    for (int i = 0; i < rows.rowCountOf(); ++i)
        if (rows.isChecked(i) && !rows.key(i).isEmpty())
            files.append(rows.key(i));
    collect(files);
}

void frmZip::collect(const QStringList& files) {
    QSet<QString> collected;
    for (int i = 0; i < List1->count(); ++i)
        collected.insert(List1->item(i)->text().toCaseFolded());
    for (const QString& file : files)
        if (!collected.contains(file.toCaseFolded())) {
            collected.insert(file.toCaseFolded());
            List1->addItem(file);
        }
}

void frmZip::cmdAdd_Click() {
    // Pressing the button is the user's word for every file selected: no question per file.
    QStringList files;
    const QString folder = AddBackslash(File1->path());
    for (int i = 0; i < File1->count(); ++i)
        if (File1->item(i)->isSelected())
            files.append(folder + File1->item(i)->text());
    collect(files);
}

// Moves the folder list to the drive's root; the file list follows through Dir1_Change. Both an
// immediate throw and a late failure go to `failed`.
void frmZip::Drive1_Change() {
    // A drive that does not answer in time is shown, or refused, when it does.
    auto failed = [this](const platform::Failure& failure) {
        ReportError(m_window.platform().ui(), QStringLiteral("frmZip.Drive1_Change"), failure);
        Drive1->setDrive(Dir1->path()); // back to the drive the folder list still shows
    };
    try {
        Dir1->setPath(Drive1->driveRoot(), {.shown = {}, .failed = failed});
    } catch (const platform::Failure& failure) {
        failed(failure);
    }
}

// Shows the new folder's files. Unlike a drive failure, a failure here is only reported: the drive
// and folder lists stay where they are.
void frmZip::Dir1_Change() {
    auto failed = [this](const platform::Failure& failure) {
        ReportError(m_window.platform().ui(), QStringLiteral("frmZip.Dir1_Change"), failure);
    };
    try {
        File1->setPath(Dir1->path(), {.shown = {}, .failed = failed});
    } catch (const platform::Failure& failure) {
        failed(failure);
    }
}

void frmZip::File1_DblClick() {
    const QString name = File1->fileName();
    if (name.isEmpty())
        return;
    const MsgResult answer = m_window.platform().ui().messageBox(
        tr("Are You Sure You Want To Add ") + name + tr(" To The Zipfile: ") + Text1->text(),
        tr("Add File"), MsgButtons::YesNo);
    if (answer == MsgResult::Yes)
        List1->addItem(AddBackslash(Dir1->path()) + name);
}

void frmZip::List1_Click() {
    QListWidgetItem* item = List1->currentItem();
    if (!item || item->text().isEmpty())
        return;
    const MsgResult answer = m_window.platform().ui().messageBox(
        tr("Are You Sure You Want To Remove The File: ") + item->text(), tr("Remove File"),
        MsgButtons::YesNo);
    if (answer == MsgResult::Yes)
        delete List1->takeItem(List1->row(item));
}

QString frmZip::archivePath() const {
    // A bare name goes into the folder the dialog shows, not wherever the program was started.
    const QString name = m_window.platform().drives().map()->typedPath(Text1->text());
    const bool hasDrive = name.size() >= 2 && name[1] == u':';
    if (hasDrive || name.startsWith(u'\\'))
        return name;
    return AddBackslash(Dir1->path()) + name;
}

void frmZip::showError(const ArchiveError& error) {
    m_window.platform().ui().messageBox(tr("Error: ") + QString::number(error.number) +
                                            QStringLiteral(". ") + error.description,
                                        error.source);
}

void frmZip::cmdOk_Click() {
    platform::Ui& ui = m_window.platform().ui();
    if (Text1->text().isEmpty()) {
        ui.messageBox(tr("Enter The Name Of The ZipFile"), tr("Enter Zipfile Name"));
        return;
    }
    if (List1->count() == 0) {
        ui.messageBox(tr("Input Some Files First, Then Continue"), tr("Input Files"));
        return;
    }
    auto zip = std::make_shared<CGZipFiles>(m_window.platform().zip32(), *m_messages);
    zip->setZipFileName(archivePath());
    QStringList files;
    for (int i = 0; i < List1->count(); ++i)
        files.append(List1->item(i)->text());
    zip->setRootDirectory(sharedFolder(files));
    try {
        for (const QString& file : files)
            zip->AddFile(file);
    } catch (const ArchiveError& error) {
        showError(error);
        return;
    }
    setEnabled(false);
    m_busy = true;
    runArchiveWork(
        m_window, windowTitle(),
        [zip](ArchiveHost& host) {
            zip->setHost(&host);
            return zip->MakeZipFile();
        },
        [this, alive = QPointer<frmZip>(this), zip](const ArchiveOutcome& outcome) {
            if (!alive)
                return; // the dialog went while the job ran
            m_busy = false;
            setEnabled(true);
            if (outcome.cancelled || outcome.result == platform::zipresult::Abort) {
                // Stopped by the user, or an existing archive the user would not have
                // overwritten: nothing was written; the collected files stay for another try
                // (under another name).
                if (const QString said = zip->GetLastMessage(); !said.isEmpty())
                    m_window.platform().ui().messageBox(said);
                return;
            }
            if (outcome.error) {
                try {
                    std::rethrow_exception(outcome.error);
                } catch (const ArchiveError& error) {
                    showError(error); // too many names: the dialog stays open
                    return;
                } catch (...) {
                    ReportError(m_window.platform().ui(), QStringLiteral("frmZip.cmdOk_Click"),
                                failureOf(std::current_exception()));
                }
            } else if (outcome.result != 0) {
                m_window.platform().ui().messageBox(zip->GetLastMessage());
            } else {
                const QString name = zip->ZipFileName();
                refreshWhenShown(m_window, name.left(name.lastIndexOf(u'\\') + 1));
            }
            accept();
        });
}

void frmZip::cmdCancel_Click() {
    reject();
}

// Cancel, Esc and closing the window all pass through here. The completion callback closes the
// dialog with accept(), which this test does not affect.
void frmZip::reject() {
    if (!m_busy)
        QDialog::reject();
}

} // namespace tq::archive
