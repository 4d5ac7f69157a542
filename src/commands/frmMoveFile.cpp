/*
 * Lets the user pick a target folder and hands the chosen files to the window as one transfer. A
 * drive change sets the folder list's path and a folder change rewrites the caption; m_lastDrive
 * moves on once a drive's root is shown, so a drive that fails can be put back. Ok asks first,
 * then sets m_busy and starts the transfer, whose callback closes the dialog; until then Ok,
 * Cancel and Esc do nothing. The file names are taken once, at construction, while the source
 * folder is read from the window whenever a path is built.
 */
#include "commands/frmMoveFile.h"

#include "common/ErrorReporting.h"
#include "common/Helpers.h"
#include "controls/DialogPlacement.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/Twips.h"
#include "platform/Platform.h"
#include "window/FileManagerContext.h"
#include "window/FileTransfers.h"
#include "window/ListBoxReads.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <memory>
#include <utility>
#include <vector>

namespace tq {

namespace {

// Each value is converted by itself. At 96 DPI a pixel is 15 twips, so a width of 2055 becomes
// 137.
QRect twipRect(int left, int top, int width, int height, const QWidget* w) {
    return QRect(controls::twipsToPixels(left, w), controls::twipsToPixels(top, w),
                 controls::twipsToPixels(width, w), controls::twipsToPixels(height, w));
}

} // namespace

frmMoveFile::frmMoveFile(FileManagerContext& window, QWidget* parent, transfer::TransferKind kind)
    : QDialog(parent), m_window(window), m_kind(kind), m_fileNames(window.chosenRowTexts()) {
    // value(0) gives an empty name for an empty list, where indexing would be out of range.
    m_fileName = m_fileNames.value(0);
    setObjectName(QStringLiteral("frmMoveFile"));
    setWindowTitle(say(QT_TRANSLATE_NOOP("frmMoveFile", "Move File"),
                       QT_TRANSLATE_NOOP("frmMoveFile", "Copy File")));
    // A fixed tool window without close, minimise or maximise buttons.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(controls::twipsToPixels(5805, this), controls::twipsToPixels(3600, this));

    lblCaption = new QLabel(QStringLiteral("Label1"), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setWordWrap(true);
    lblCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblCaption->setGeometry(twipRect(0, 0, 5775, 735, this));
    platform::Platform& platform = window.platform();
    Drive1 = new controls::DriveListBox(platform.drives(), listBoxReads(window.executor()), this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setGeometry(twipRect(0, 840, 2055, 315, this));
    Dir1 = new controls::DirListBox(platform.files(), listBoxReads(window.executor()), this);
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Dir1->setGeometry(twipRect(0, 1200, 2055, 2340, this));
    cmdOk = new QPushButton(QCoreApplication::translate("frmMoveFile", "&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(twipRect(3195, 1680, 1815, 375, this));
    cmdCancel = new QPushButton(QCoreApplication::translate("frmMoveFile", "&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipRect(3195, 2280, 1815, 375, this));

    // Both lists start at the process's current folder (not at the list's folder).
    controls::showFolderOrRoot(*Drive1, *Dir1, platform.files().currentDirectory());
    // Taken before the signals are connected, so the first drive change that fails already has a
    // drive to go back to.
    m_lastDrive = Drive1->drive();

    connect(Drive1, &controls::DriveListBox::driveChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &controls::DirListBox::pathChanged, this, [this] { Dir1_Change(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // Comes after the children are placed: a later setGeometry would put a control back at its
    // left-to-right position.
    controls::mirrorForRightToLeft(this);
    // A 387 by 240 dialog on a 1920 by 1040 area goes to (959 - 193, 519 - 119) = (766, 400).
    // Without a screen the position is left to the platform.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Both texts arrive untranslated, marked with QT_TRANSLATE_NOOP under the same context as the
// lookup here; a different context there would leave them in English.
QString frmMoveFile::say(const char* move, const char* copy) const {
    return QCoreApplication::translate("frmMoveFile", copying() ? copy : move);
}

// The location's path is joined as it is, so it must already end in a backslash; the folder list's
// path gets one in targetPath.
QString frmMoveFile::sourcePath() const {
    return m_window.location().path() + m_fileName;
}

QString frmMoveFile::targetPath() const {
    return AddBackslash(Dir1->path()) + m_fileName;
}

void frmMoveFile::Drive1_Change() {
    if (m_revertingDrive)
        return;
    const QString root = Drive1->driveRoot();
    // A drive that does not answer in time is shown, or refused, when it does.
    auto shown = [this] { m_lastDrive = Drive1->drive(); };
    // Holds its own copy of root, because the answer can come after this handler has returned. A
    // failure thrown at once and one told later thus take the same way through driveNotShown.
    auto failed = [this, root](const platform::Failure& failure) { driveNotShown(root, failure); };
    // A true result means the folder is shown now, so m_lastDrive is updated here; otherwise one
    // of the two callbacks does the rest later.
    try {
        if (Dir1->setPath(root, {.shown = shown, .failed = failed}))
            shown();
    } catch (const platform::Failure& failure) {
        failed(failure);
    }
}

// The message names the drive by the first two characters of its root: "A:\" gives "Drive A: is
// not ready."
void frmMoveFile::driveNotShown(const QString& root, const platform::Failure& failure) {
    if (failure.code == platform::errors::DiskNotReady)
        m_window.platform().ui().messageBox(
            QCoreApplication::translate("frmMoveFile", "Drive ") + root.left(2) +
                QCoreApplication::translate("frmMoveFile", " is not ready."),
            windowTitle());
    else
        ReportError(m_window.platform().ui(), QStringLiteral("frmMoveFile.Drive1_Change"), failure);
    // Back to the drive the folder list still shows, which keeps its folder.
    m_revertingDrive = true;
    // Changing the drive back raises driveChanged again; the flag makes Drive1_Change ignore it,
    // so the folder list is not sent to that drive's root and keeps its folder.
    Drive1->setDrive(m_lastDrive);
    m_revertingDrive = false;
}

void frmMoveFile::Dir1_Change() {
    // The count is filled in before the path is appended, so a folder name containing "%1" stays
    // as it is. Three files moved to D:\Docs read "Move These 3 Files To Directory: D:\Docs\".
    if (m_fileNames.size() > 1)
        lblCaption->setText(
            say(QT_TRANSLATE_NOOP("frmMoveFile", "Move These %1 Files To Directory: "),
                QT_TRANSLATE_NOOP("frmMoveFile", "Copy These %1 Files To Directory: "))
                .arg(m_fileNames.size()) +
            AddBackslash(Dir1->path()));
    else
        lblCaption->setText(say(QT_TRANSLATE_NOOP("frmMoveFile", "Move File: "),
                                QT_TRANSLATE_NOOP("frmMoveFile", "Copy File: ")) +
                            sourcePath() +
                            QCoreApplication::translate("frmMoveFile", " To Directory: ") +
                            targetPath());
}

void frmMoveFile::cmdOk_Click() {
    if (m_busy)
        return;
    const QString what =
        m_fileNames.size() > 1
            ? QCoreApplication::translate("frmMoveFile", "These %1 Files").arg(m_fileNames.size())
            : QCoreApplication::translate("frmMoveFile", "File: ") + sourcePath();
    const auto answer = m_window.platform().ui().messageBox(
        say(QT_TRANSLATE_NOOP("frmMoveFile", "Are You Sure You Want To Move "),
            QT_TRANSLATE_NOOP("frmMoveFile", "Are You Sure You Want To Copy ")) +
            what + QCoreApplication::translate("frmMoveFile", "  TO  ") + Dir1->path(),
        windowTitle(), platform::MsgButtons::YesNo);
    // An answer other than Yes closes the dialog as well; it does not lead back to the folder
    // choice.
    if (answer != platform::MsgResult::Yes) {
        done(QDialog::Rejected);
        return;
    }
    // Set before the transfer starts, since from here on closing is left to its callback. It is
    // not reset: the dialog serves one transfer.
    m_busy = true;
    cmdOk->setEnabled(false);
    cmdCancel->setEnabled(false);
    TransferOrder order;
    for (const QString& name : m_fileNames)
        order.sources << m_window.location().path() + name;
    order.folder = AddBackslash(Dir1->path());
    order.move = !copying();
    // A transfer that fails as a whole is reported under this routine's name, also when the
    // dialog has gone meanwhile; Cancel in the progress dialog says nothing. What was done,
    // also before a Cancel, can be undone.
    startTransfer(
        m_window, order, QStringLiteral("frmMoveFile.cmdOk_Click"),
        [self = QPointer<frmMoveFile>(this)] {
            // The pointer is null once the dialog is destroyed. done() does not pass through
            // reject(), so m_busy does not hold it up. The callback is given no outcome: Accepted
            // says the transfer ended, not that it succeeded.
            if (self)
                self->done(QDialog::Accepted);
        },
        windowTitle());
}

void frmMoveFile::cmdCancel_Click() {
    if (!m_busy)
        done(QDialog::Rejected);
}

// Esc and a request to close the window both arrive here in QDialog, so this one check covers them
// where the disabled Cancel button cannot.
void frmMoveFile::reject() {
    if (!m_busy)
        QDialog::reject();
}

} // namespace tq
