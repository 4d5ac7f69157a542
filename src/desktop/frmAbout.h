#pragma once

#include "desktop/SystemInfo.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tq {

// The About box, titled "About Tamsel Quillon": the program's title, its whole version
// ("Version 2.0.0", as --version says) and icon, and a button that starts the
// system-information program.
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
