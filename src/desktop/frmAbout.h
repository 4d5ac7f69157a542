#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tq {
namespace platform {
class Platform;
}

// The About box: the program's title, version and icon, and a button that starts the
// system-information program. No title bar, so nothing to drag it by.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(platform::Platform& platform, QWidget* owner = nullptr);

    void cmdSysInfo_Click();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QPushButton* cmdUnload;
    QPushButton* cmdSysInfo;

private:
    platform::Platform& m_platform;
};

} // namespace tq
