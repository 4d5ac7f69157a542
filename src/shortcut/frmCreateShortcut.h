#pragma once

#include "shortcut/ShortcutMaker.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tq {
namespace platform {
class Files;
class ShellLinks;
class Ui;
} // namespace platform

// The Create Shortcut dialog: the target (read-only), the link's name and the folder to put it
// in, typed, browsed for or chosen from seven quick-access places. Creating (or Exit) closes it.
class frmCreateShortcut : public QDialog {
    Q_OBJECT
public:
    // Runs the load step: reads WindowsDir; boxes unticked, fields empty.
    frmCreateShortcut(platform::Files& files, platform::ShellLinks& links, platform::Ui& ui,
                      QWidget* owner = nullptr);

    const QString& WindowsDir() const { return m_maker.WindowsDir(); }
    ShortcutMaker& maker() { return m_maker; }

    void cmdCreateShortcut_Click();
    void cmdReset_Click();
    void cmdExit_Click();
    void cmdShortcutPathDialog_Click();
    // The folder field lost the focus to `next` (null: nothing in this dialog).
    void txtShortcutDir_LostFocus(QWidget* next);

    QGroupBox* Frame2;
    QLabel* lblExename;
    QLineEdit* txtExename;
    QLabel* lblShortcutName;
    QLineEdit* txtShortcutName;
    QLabel* lblShortcutDir;
    QLineEdit* txtShortcutDir;
    QPushButton* cmdShortcutPathDialog;
    QGroupBox* Frame1;
    QCheckBox* chkDesktop;
    QCheckBox* chkStartmenu;
    QCheckBox* chkPrograms;
    QCheckBox* chkQuickLaunchBar;
    QCheckBox* chkStartup;
    QCheckBox* chkAccessories;
    QCheckBox* chkFavorites;
    QPushButton* cmdCreateShortcut;
    QPushButton* cmdReset;
    QPushButton* cmdExit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void quickAccessTicked(QCheckBox* box, const QString& subfolder);

    platform::Ui& m_ui;
    ShortcutMaker m_maker;
    std::array<QCheckBox*, 7> m_boxes{};
};

// The message a character that no file name may hold brings up.
QString BadNameCharacterMessage();

} // namespace tq
