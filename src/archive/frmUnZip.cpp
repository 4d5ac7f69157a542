/*
 * Runs the dialog that unpacks one archive into a folder the user picks. The constructor builds
 * the controls, loads the current directory and only then connects the signals. From there a drive
 * change moves the folder list, and a folder change rewrites the folder label and lays the labels
 * out again. cmdOk_Click hands the extraction to runArchiveWork and disables the dialog until the
 * completion callback reports the outcome. m_busy spans that time and keeps reject from closing
 * the dialog under the job.
 */
#include "archive/frmUnZip.h"

#include "archive/ArchiveError.h"
#include "archive/ArchiveWork.h"
#include "archive/CGUnzipFiles.h"
#include "archive/DialogLayout.h"
#include "archive/WrappingLabel.h"
#include "common/ErrorReporting.h"
#include "common/Helpers.h"
#include "controls/DialogPlacement.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "window/FileManagerContext.h"
#include "window/ListBoxReads.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace tq::archive {

namespace {

const QString KeepFoldersKey = QStringLiteral("UnzipKeepFolders");

// After a Cancel on a replace question: what is in the folder now, and that the rest is not.
QString cancelledText(const QString& archive, const QString& folder, const QStringList& written) {
    if (written.isEmpty())
        return archive +
               QCoreApplication::translate("tq::archive::frmUnZip", ": Nothing Extracted to ") +
               folder +
               QCoreApplication::translate("tq::archive::frmUnZip",
                                           ", The Extraction Was Cancelled");
    // Thirteen written files give ten names and then "... And 3 More"; exactly ten give the names
    // with no closing line. The heading counts the full list.
    constexpr qsizetype Named = 10; // a message box is no place for a long list
    QString text =
        archive + QStringLiteral(": ") + QString::number(written.size()) +
        QCoreApplication::translate("tq::archive::frmUnZip", " File(s) Extracted to ") + folder +
        QCoreApplication::translate("tq::archive::frmUnZip", ", The Rest Was Cancelled:");
    for (qsizetype i = 0; i < std::min(written.size(), Named); ++i)
        text += QStringLiteral("\r\n") + written[i];
    if (written.size() > Named)
        text += QCoreApplication::translate("tq::archive::frmUnZip", "\r\n... And ") +
                QString::number(written.size() - Named) +
                QCoreApplication::translate("tq::archive::frmUnZip", " More");
    return text;
}

} // namespace

frmUnZip::frmUnZip(FileManagerContext& window, std::shared_ptr<ArchiveMessages> messages,
                   const QString& archive, QWidget* parent)
    : QDialog(parent), m_window(window), m_messages(std::move(messages)), m_archive(archive) {
    setObjectName(QStringLiteral("frmUnZip"));
    setWindowTitle(tr("UnZip File"));
    fixDialogSize(this, 6735, 2790);
    platform::Platform& platform = window.platform();

    Drive1 = new controls::DriveListBox(platform.drives(), listBoxReads(window.executor()), this);
    place(Drive1, 0, 0, 2655, 315);
    Dir1 = new controls::DirListBox(platform.files(), listBoxReads(window.executor()), this);
    place(Dir1, 0, 360, 2655, 2340);
    lblCaption = new WrappingLabel(this);
    place(lblCaption, 2760, 0, 3975, 495);
    lblFolder = new WrappingLabel(this);
    place(lblFolder, 2760, 600, 3975, 375);
    chkKeepFolders = new QCheckBox(tr("Keep folders"), this);
    place(chkKeepFolders, 2760, 1980, 3975, 315);
    // A missing setting reads as "1", and a stored value other than "0" also ticks the box.
    chkKeepFolders->setChecked(
        platform.settings().value(platform::Ui::applicationTitle(), QStringLiteral("Settings"),
                                  KeepFoldersKey, QStringLiteral("1")) != QStringLiteral("0"));
    cmdOk = new QPushButton(tr("&Ok"), this);
    place(cmdOk, 3120, 2400, 1215, 375);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    place(cmdCancel, 4320, 2400, 1215, 375);
    cmdDone = new QPushButton(tr("&Done"), this);
    place(cmdDone, 5520, 2400, 975, 375);

    Steps load(platform.ui(), QStringLiteral("frmUnZip.Form_Load"));
    load([&] {
        const QString folder = platform.files().currentDirectory();
        Dir1->setPath(folder, {.shown = {}, .failed = [this](const platform::Failure& f) {
                                   ReportError(m_window.platform().ui(),
                                               QStringLiteral("frmUnZip.Form_Load"), f);
                               }});
        Drive1->setDrive(folder);
    });
    lblCaption->setText(tr("Unzip File: ") + m_archive + tr(" To Folder:"));
    // The signals are not connected yet, so the folder label is filled here rather than through
    // Dir1_Change. Both texts must be set before the labels are measured.
    lblFolder->setText(AddBackslash(Dir1->path()));
    layOutLabels();

    connect(Drive1, &controls::DriveListBox::driveChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &controls::DirListBox::pathChanged, this, [this] { Dir1_Change(); });
    connect(chkKeepFolders, &QCheckBox::clicked, this, [this] { chkKeepFolders_Click(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
    controls::mirrorForRightToLeft(this);
}

void frmUnZip::Drive1_Change() {
    // A drive that does not answer in time is shown, or refused, when it does.
    auto failed = [this](const platform::Failure& failure) {
        ReportError(m_window.platform().ui(), QStringLiteral("frmUnZip.Drive1_Change"), failure);
        // Puts the drive list back to the drive of the folder still shown, so that the two lists
        // agree after a refusal.
        Drive1->setDrive(Dir1->path());
    };
    try {
        // A failure can be thrown by setPath at once or handed to the callback later; both ways
        // run the same lambda.
        Dir1->setPath(Drive1->driveRoot(), {.shown = {}, .failed = failed});
    } catch (const platform::Failure& failure) {
        failed(failure);
    }
}

void frmUnZip::Dir1_Change() {
    lblFolder->setText(AddBackslash(Dir1->path()));
    layOutLabels();
}

// Works in pixels from the design's twips: caption 0 to 495, a gap of 105, folder from 600, check
// box at 1980. A caption that needs 900 moves the folder to 1005 and leaves it at most 975. Call
// it after a label's text changes, since the heights are measured from the texts then set.
void frmUnZip::layOutLabels() {
    // Long paths take more lines than the design's two: the caption grows and the folder
    // follows it, both above the check box.
    const int bottom = chkKeepFolders->y();
    const int caption = std::max(controls::twipsToPixels(495, this),
                                 lblCaption->heightForWidth(lblCaption->width()));
    lblCaption->resize(lblCaption->width(), std::min(caption, bottom - lblCaption->y()));
    const int top = std::min(
        lblCaption->y() + lblCaption->height() + controls::twipsToPixels(105, this), bottom);
    const int folder =
        std::max(controls::twipsToPixels(375, this), lblFolder->heightForWidth(lblFolder->width()));
    // When the caption takes all the room, top equals bottom and the folder's height becomes 0,
    // not negative.
    lblFolder->setGeometry(lblFolder->x(), top, lblFolder->width(), std::min(folder, bottom - top));
}

void frmUnZip::chkKeepFolders_Click() {
    try {
        m_window.platform().settings().setValue(
            platform::Ui::applicationTitle(), QStringLiteral("Settings"), KeepFoldersKey,
            chkKeepFolders->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    } catch (const platform::Failure&) {
        // A store that cannot be written still leaves the choice in force in this dialog.
    }
}

void frmUnZip::cmdOk_Click() {
    // Each press makes a new object, so no option or report carries over from an earlier run. Both
    // lambdas share ownership, which keeps it alive for the callback to read the report and last
    // message.
    auto unzip = std::make_shared<CGUnzipFiles>(m_window.platform().unzip32(),
                                                m_window.platform().ui(), *m_messages);
    unzip->setZipFileName(m_archive);
    unzip->setExtractDir(Dir1->path());
    // Kept, the archive's folders are made below the chosen one (never outside it, nor through a
    // link); else every file goes into the chosen folder itself.
    unzip->setHonorDirectories(chkKeepFolders->isChecked());
    // Files already in the folder are replaced only when the user says so.
    unzip->setOverWriteFiles(false);
    unzip->setPromptOverwrite(true);
    const QString folder = AddBackslash(Dir1->path());
    // Both are set before the job starts: the disabled dialog takes no second click on OK, and
    // m_busy makes reject do nothing. The callback undoes both.
    setEnabled(false);
    m_busy = true;
    runArchiveWork(
        m_window, windowTitle(),
        [unzip](ArchiveHost& host) {
            unzip->setHost(&host);
            return unzip->Unzip(QString(), QString());
        },
        [this, alive = QPointer<frmUnZip>(this), unzip, folder](const ArchiveOutcome& outcome) {
            // The QPointer turns null when the dialog is destroyed, so this test must come before
            // the first use of a member.
            if (!alive)
                return; // the dialog went while the job ran
            // Cleared before the outcome is handled because the error branch ends in reject(),
            // which does nothing while m_busy is true.
            m_busy = false;
            setEnabled(true);
            platform::Ui& ui = m_window.platform().ui();
            if (outcome.error) {
                QString description;
                try {
                    std::rethrow_exception(outcome.error);
                } catch (const ArchiveError& error) {
                    description = error.description;
                } catch (...) {
                    description = failureOf(std::current_exception()).description;
                }
                ui.messageBox(description, tr("Error"));
                reject();
                return;
            }
            // Tested before cancelled and result, so a Cancel on a replace question is answered
            // with the list of written files even when those two are set as well.
            if (unzip->lastReport().replaceCancelled) {
                ui.messageBox(cancelledText(m_archive, folder, unzip->lastReport().written));
            } else if (outcome.cancelled) {
                // The library says where it stopped; what it had finished stays.
                if (const QString said = unzip->GetLastMessage(); !said.isEmpty())
                    ui.messageBox(said);
            } else if (outcome.result != 0) {
                ui.messageBox(unzip->GetLastMessage());
            } else {
                ui.messageBox(m_archive + tr(" Extracted Successfully to ") + folder);
            }
            // Reached after success, a cancel or a non-zero result alike, since files may have
            // been written in each case; only an error returns earlier.
            refreshWhenShown(m_window, folder);
        });
}

void frmUnZip::cmdCancel_Click() {
    reject();
}

void frmUnZip::reject() {
    if (!m_busy)
        QDialog::reject();
}

void frmUnZip::cmdDone_Click() {
    // Done and Cancel differ only in the result the dialog returns, Accepted or Rejected; neither
    // takes back files already extracted.
    accept();
}

} // namespace tq::archive
