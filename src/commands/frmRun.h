#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tq {

namespace platform {
class Files;
class Registry;
class Shell;
class Ui;
} // namespace platform

// The Run dialog: a location box prefilled with the program's folder (with its trailing
// backslash), "&Ok" enabled exactly while the box holds text, "&Browse" to pick a file through
// the open-file dialog, and "&Ok" handing the whole text to the shell open call (no arguments)
// with this dialog as owner before closing. Shown modally; a new one each time.
class frmRun : public QDialog {
    Q_OBJECT
public:
    // The registry names the type of a file no program opens.
    frmRun(platform::Files& files, platform::Shell& shell, platform::Registry& registry,
           platform::Ui& ui, QWidget* owner);

    QLabel* Label1;
    QLineEdit* txtLocation;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdBrowse;

    void txtLocation_Change();
    void cmdBrowse_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

private:
    void Form_Load();

    platform::Files& m_files;
    platform::Shell& m_shell;
    platform::Registry& m_registry;
    platform::Ui& m_ui;
};

} // namespace tq
