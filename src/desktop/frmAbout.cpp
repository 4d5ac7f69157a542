#include "desktop/frmAbout.h"

#include "common/ProgramVersion.h"
#include "controls/DialogPlacement.h"
#include "controls/Twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tq {

using controls::placeTwips;
using controls::twipsToPixels;

frmAbout::frmAbout(const SysInfoServices& services, QWidget* owner)
    // A title bar to move it by and close it with, as every dialog of the program has.
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_services(services) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Tamsel Quillon"));
    resize(twipsToPixels(4965, this), twipsToPixels(3135, this));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    placeTwips(picIcon, 165, 0, 540, 540);
    picIcon->resize(picIcon->sizeHint()); // sizes itself to its picture

    lblTitle = new QLabel(QStringLiteral("Tamsel Quillon "), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont title = font(); // the desktop's sans-serif face
    title.setPointSize(24);
    title.setBold(true);
    lblTitle->setFont(title);
    placeTwips(lblTitle, 1005, 0, 3015, 615);
    // A face wider than the design's keeps the title whole: the label widens about its centre
    // into the room right of the icon, and where even that is too narrow the face shrinks.
    const int roomLeft = picIcon->geometry().right() + 4;
    const int room = width() - roomLeft;
    while (QFontMetrics(title).horizontalAdvance(lblTitle->text()) + 4 > room &&
           title.pointSize() > 8) {
        title.setPointSize(title.pointSize() - 1);
        lblTitle->setFont(title);
    }
    const int needed = QFontMetrics(title).horizontalAdvance(lblTitle->text()) + 4;
    if (needed > lblTitle->width()) {
        const int centre = lblTitle->geometry().center().x();
        const int left = std::clamp(centre - needed / 2, roomLeft, width() - needed);
        lblTitle->setGeometry(left, lblTitle->y(), needed, lblTitle->height());
    }

    // The whole version, as --version gives it; the label widens about its centre to hold it.
    lblVersion = new QLabel(tr("Version ") + programVersion(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setAlignment(Qt::AlignCenter);
    placeTwips(lblVersion, 1800, 600, 975, 255);
    const int versionWidth = lblVersion->sizeHint().width();
    if (versionWidth > lblVersion->width())
        lblVersion->setGeometry(lblVersion->geometry().center().x() - versionWidth / 2,
                                lblVersion->y(), versionWidth, lblVersion->height());

    cmdUnload = new QPushButton(tr("&Ok"), this);
    cmdUnload->setObjectName(QStringLiteral("cmdUnload"));
    placeTwips(cmdUnload, 3720, 2280, 1215, 375);
    cmdSysInfo = new QPushButton(tr("&System Info"), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setAutoDefault(false);
    placeTwips(cmdSysInfo, 3720, 2760, 1245, 345);

    connect(cmdUnload, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    controls::mirrorForRightToLeft(this);
    controls::centreOnScreen(this);
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo(m_services);
}

} // namespace tq
