#pragma once

#include "desktop/SystemInfo.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tq {

// The About box: the program's title, version and icon, and a button that starts the
// system-information program. No title bar, so nothing to drag it by.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(const SysInfoServices& services, QWidget* owner = nullptr);

    void cmdSysInfo_Click();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QPushButton* cmdUnload;
    QPushButton* cmdSysInfo;

private:
    SysInfoServices m_services;
};

} // namespace tq
