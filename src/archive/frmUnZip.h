#pragma once

#include "archive/ArchiveMessages.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

namespace tq {
class FileManagerContext;
}
namespace tq::controls {
class DirListBox;
class DriveListBox;
} // namespace tq::controls

namespace tq::archive {

// "UnZip File": the user picks the folder to unpack `archive` into and presses "&Ok";
// CGUnzipFiles extracts as a job, asking before it replaces a file and for a password where
// one is needed. A Cancel on a replace question stops the extraction, and the dialog then says
// which files were extracted. "Keep folders" (ticked unless the user unticked it last time: the
// choice is kept in the settings store) makes the archive's folders below the chosen one;
// unticked, every file goes into the chosen folder itself. The dialog stays open after each
// extraction. Handlers are public so tests drive the dialog without running it.
class frmUnZip : public QDialog {
    Q_OBJECT

public:
    // `archive`: the archive's full path (the window's CurrentFolder and selected row).
    frmUnZip(FileManagerContext& window, std::shared_ptr<ArchiveMessages> messages,
             const QString& archive, QWidget* parent = nullptr);

    void Drive1_Change();
    void Dir1_Change();
    void chkKeepFolders_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdDone_Click();

    controls::DriveListBox* Drive1;
    controls::DirListBox* Dir1;
    QLabel* lblCaption;
    QLabel* lblFolder;
    QCheckBox* chkKeepFolders;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdDone;

protected:
    // Esc and closing do nothing while an extraction runs: its job reports back here.
    void reject() override;

private:
    // Gives the caption and the folder the lines their texts need.
    void layOutLabels();

    FileManagerContext& m_window;
    std::shared_ptr<ArchiveMessages> m_messages;
    QString m_archive;
    bool m_busy = false;
};

} // namespace tq::archive
