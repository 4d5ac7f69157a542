#pragma once

#include "archive/ArchiveMessages.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tq {
class FileManagerContext;
}
namespace tq::controls {
class DirListBox;
class DriveListBox;
class FileListBox;
} // namespace tq::controls

namespace tq::archive {

struct ArchiveError;

// "Zip Files": the user browses drives and folders, double-clicks files to collect them in
// List1 (or selects several and presses "&Add Selected Files"), names the archive in Text1 and
// presses "&Ok"; CGZipFiles makes the archive as a job, naming each file relative to the
// deepest folder that holds them all. The dialog opens on the window's folder with the files
// ticked in its list already collected.
// An archive of that name already there is overwritten (written anew with only the collected
// files) only after a Yes to "Overwrite NAME?"; after a No it is unchanged and the dialog stays
// open with its files.
// The handlers are public so tests drive the dialog without running it.
class frmZip : public QDialog {
    Q_OBJECT

public:
    frmZip(FileManagerContext& window, std::shared_ptr<ArchiveMessages> messages,
           QWidget* parent = nullptr);

    void Drive1_Change();
    void Dir1_Change();
    void File1_DblClick();
    void List1_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    // Collects the files selected in File1, each once, without asking.
    void cmdAdd_Click();

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label2;
    QLineEdit* Text1;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdAdd;
    QListWidget* List1;
    controls::DriveListBox* Drive1;
    controls::DirListBox* Dir1;
    controls::FileListBox* File1;

protected:
    // Esc and closing do nothing while the archive is being made: its job reports back here.
    void reject() override;

private:
    void showError(const ArchiveError& error);
    QString archivePath() const;
    // The folder the window shows (an archive's own folder; the process's folder where the
    // window shows none of its own).
    QString startFolder();
    void collectTickedRows();
    // Appends the files not collected yet (compared without regard to case).
    void collect(const QStringList& files);

    FileManagerContext& m_window;
    std::shared_ptr<ArchiveMessages> m_messages;
    bool m_busy = false;
};

} // namespace tq::archive
