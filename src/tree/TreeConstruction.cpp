#include "common/ErrorReporting.h"
#include "common/FileManagerContext.h"
#include "controls/TreeNodes.h"
#include "drive/CDriveInfo.h"
#include "platform/Platform.h"
#include "tree/FolderTree.h"

#include <QTreeWidget>

#include <bit>

namespace tq {

namespace {

QString driveImage(int type) {
    using namespace platform::drivetype;
    switch (type) {
    case NoRootDirectory:
        return QStringLiteral("dl");
    case Removable:
        return QStringLiteral("adrive");
    case Fixed:
        return QStringLiteral("harddrive");
    case Remote:
        return QStringLiteral("transfer");
    case CdRom:
        return QStringLiteral("cd1");
    case RamDisk:
        return QStringLiteral("rd");
    default:
        throw platform::Failure(35603, QStringLiteral("Invalid key"));
    }
}

// "[label] " for local media with a label, "" otherwise. Node paths find the drive letter before
// the first colon, so a colon in a label is shown as the look-alike ratio sign.
QString labelPart(int type, const QString& label) {
    using namespace platform::drivetype;
    const bool local = type == Removable || type == Fixed || type == CdRom || type == RamDisk;
    if (!local || label.isEmpty())
        return QString();
    QString shown = label;
    shown.replace(u':', QChar(0x2236));
    return u'[' + shown + QStringLiteral("] ");
}

} // namespace

void FolderTree::LoadTree6() {
    Steps step(m_platform.ui(), QStringLiteral("frmFileManager.LoadTree6"));
    m_tree.clear();
    QTreeWidgetItem* computer = nullptr;
    step([&] {
        addNode(nullptr, QStringLiteral("mycmptr"), QStringLiteral("Desktop"),
                QStringLiteral("desktop"));
        computer = addNode(nullptr, QStringLiteral("RDesktop"), QStringLiteral("My Computer"),
                           QStringLiteral("mycomputer"));
        addNode(nullptr, QStringLiteral("CTRLPNL"), QStringLiteral("Control Panel"),
                QStringLiteral("controlpanel"));
        addNode(nullptr, QStringLiteral("PRNTR"), QStringLiteral("Printers"),
                QStringLiteral("printers"));
        addNode(nullptr, QStringLiteral("RCYCLBN"), QStringLiteral("Recycle Bin"),
                QStringLiteral("recycleempty"));
    });

    uint32_t mask = 0;
    step([&] { mask = m_platform.drives().logicalDrives(); });
    QTreeWidgetItem* firstFixed = nullptr;
    QString imageKey; // a drive of unknown type keeps the picture of the drive before it
    const int highest = mask ? 31 - std::countl_zero(mask) : -1;
    for (int i = 0; i <= highest; ++i) {
        if (!(mask & (1u << i)))
            continue;
        CDriveInfo& info = m_host.driveInfo();
        int type = platform::drivetype::Unknown;
        QString label;
        step([&] {
            info.setDrive(QChar(u'A' + i) + QStringLiteral(":\\"));
            type = info.DriveType();
        });
        step([&] { imageKey = driveImage(type); });
        step([&] { label = labelPart(type, info.Label()); });
        step([&] {
            const QString letter = info.Drive().left(2);
            const QString key = u'R' + letter + QString::number(controls::nodeCount(m_tree));
            QTreeWidgetItem* drive = addNode(computer, key, label + u'(' + letter + u')', imageKey);
            if (!firstFixed && type == platform::drivetype::Fixed)
                firstFixed = drive;
            drive->addChild(new QTreeWidgetItem); // the placeholder for folders not read yet
        });
    }

    step([&] {
        if (computer)
            computer->setExpanded(true);
        if (firstFixed)
            firstFixed->setExpanded(true); // reads the drive's folders now
    });
    step([&] {
        if (QTreeWidgetItem* top = m_tree.topLevelItem(0))
            m_tree.scrollToItem(top);
        m_tree.viewport()->update();
    });
}

} // namespace tq
