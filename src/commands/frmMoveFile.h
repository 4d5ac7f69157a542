#pragma once

#include "transfer/Transfer.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tq {

class FileManagerContext;
namespace platform {
struct Failure;
}
namespace controls {
class DirListBox;
class DriveListBox;
} // namespace controls

// The Move File dialog: moves the command's files (the ticked rows, else the selected, else the
// current row, in CurrentFolder) into a folder chosen with a drive list and a folder list,
// which start at the process's current folder. As the Copy File dialog (TransferKind::Copy) it
// copies them instead, with the same texts saying "Copy". The work is one transfer of the
// window's (progress, Pause, conflicts, per-file errors); what it did is recorded for Undo.
// Its handlers are public so tests drive them without running the dialog modally.
class frmMoveFile : public QDialog {
public:
    frmMoveFile(FileManagerContext& window, QWidget* parent = nullptr,
                transfer::TransferKind kind = transfer::TransferKind::Move);

    QLabel* lblCaption;
    controls::DriveListBox* Drive1;
    controls::DirListBox* Dir1;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    // The chosen drive goes to the folder list; a drive that is not ready says so and the drive
    // list goes back to the drive before.
    void Drive1_Change();
    // The label shows the file's new full path.
    void Dir1_Change();
    // Asks, moves (or copies) on Yes, and closes after either answer (on Yes once the transfer
    // has ended). A transfer that fails as a whole (a file gone) is reported through the error
    // box titled "frmMoveFile.cmdOk_Click"; a name taken asks Replace, Skip or Keep both.
    void cmdOk_Click();
    void cmdCancel_Click();

protected:
    // Esc does nothing while the file is being moved: the move's job closes the dialog.
    void reject() override;

private:
    // A drive whose root could not be read: says so, and the drive list goes back.
    void driveNotShown(const QString& root, const platform::Failure& failure);
    // The first file's paths: the one file the texts name (several are counted instead).
    QString sourcePath() const;
    QString targetPath() const;

    bool copying() const { return m_kind == transfer::TransferKind::Copy; }
    // The text for moving or the one for copying, translated.
    QString say(const char* move, const char* copy) const;

    FileManagerContext& m_window;
    transfer::TransferKind m_kind;
    QString m_fileName;      // the first of m_fileNames
    QStringList m_fileNames; // the files the dialog moves (the command's chosen rows)
    QString m_lastDrive;
    bool m_busy = false;
    bool m_revertingDrive = false;
};

} // namespace tq
