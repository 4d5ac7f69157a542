#pragma once

#include "desktop/SystemFacts.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace tq {
namespace platform {
class Registry;
class Ui;
} // namespace platform

// The services the dialog uses; four, so one struct rather than four constructor arguments.
struct WindowsOptionsServices {
    platform::Desktop& desktop;
    platform::Ui& ui;
    platform::System& system;
    platform::Registry& registry;
};

// The Windows Options dialog: screen-saver switches, desktop switches beside the machine's
// facts, and the display modes. Every button acts at once; Ok and Cancel only close it.
// Reads the facts and the modes when built (Form_Load).
class frmWindowsOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmWindowsOptions(const WindowsOptionsServices& services, QWidget* owner = nullptr);

    // Switches the screen saver; true when the desktop took the request.
    bool ToggleScreenSaverActive(bool active);

    void cmdEnable_Click();
    void cmdDisable_Click();
    void frmActivateSS_Click();
    void cmdMinimize_Click();
    void cmdShowIcons_Click();
    void cmdHideIcons_Click();
    void cmdShowTaskbar_Click();
    void cmdHideTaskbar_Click();
    void cmdApplyRes_Click();

    const DisplayModeTable& modeTable() const { return m_modes; }

    QTabWidget* SSTab1;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdEnable;
    QPushButton* cmdDisable;
    QPushButton* frmActivateSS;
    QLabel* Label1;
    QPushButton* cmdMinimize;
    QPushButton* cmdShowIcons;
    QPushButton* cmdHideIcons;
    QPushButton* cmdShowTaskbar;
    QPushButton* cmdHideTaskbar;
    QLabel* lblComputerName;
    QLabel* lblUserName;
    QLabel* lblOSPlatform;
    QLabel* lblOSVersion;
    QLabel* lblUpdate;
    QLabel* lblCPUMake;
    QLabel* lblModel;
    QLabel* lblSpeed;
    QLabel* lblRegisteredUser;
    QLabel* lblOrganization;
    QLabel* lblProductID;
    QLabel* Image1;
    QListWidget* List1;
    QPushButton* cmdApplyRes;

private:
    void buildControls();
    void Form_Load();
    void fitFacts();
    bool explainUnavailable(platform::DesktopFeature feature);

    WindowsOptionsServices m_services;
    DisplayModeTable m_modes;
};

} // namespace tq
