#include "common/ErrorReporting.h"
#include "controls/TreeNodes.h"
#include "jobs/ReadAhead.h"
#include "jobs/VolumeFacts.h"
#include "platform/Drives.h"
#include "platform/Files.h"
#include "platform/Ui.h"
#include "tree/FolderTree.h"
#include "window/FileManagerContext.h"

#include <QCoreApplication>
#include <QScrollBar>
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
        throw platform::Failure(35603,
                                QCoreApplication::translate("TreeConstruction", "Invalid key"));
    }
}

// Local media show their labels; network shares and the rest show their letters only.
bool showsLabel(int type) {
    using namespace platform::drivetype;
    return type == Removable || type == Fixed || type == CdRom || type == RamDisk;
}

// "[label] " for local media with a label, "" otherwise. Node paths find the drive letter before
// the first colon, so a colon in a label is shown as the look-alike ratio sign.
QString labelPart(int type, const QString& label) {
    if (!showsLabel(type) || label.isEmpty())
        return QString();
    QString shown = label;
    shown.replace(u':', QChar(0x2236));
    return u'[' + shown + QStringLiteral("] ");
}

} // namespace

struct FolderTree::Ahead {
    QString folder;
    jobs::ReadAhead<std::vector<TreeChild>> read;
};

// The drive LoadTree6 opens: the first fixed one by letter.
std::shared_ptr<FolderTree::Ahead>
FolderTree::readAhead(platform::Files& files, platform::Drives& drives, jobs::Executor& executor) {
    const uint32_t mask = drives.logicalDrives();
    for (int i = 0; i < 26; ++i) {
        const QString root = QChar(u'A' + i) + QStringLiteral(":\\");
        if (!(mask & (1u << i)) || drives.driveType(root) != platform::drivetype::Fixed)
            continue;
        return std::make_shared<Ahead>(
            Ahead{root, jobs::ReadAhead<std::vector<TreeChild>>(executor, [files = &files, root] {
                      return readTreeLevel(*files, root);
                  })});
    }
    return nullptr;
}

std::optional<std::vector<TreeChild>> FolderTree::takeAhead(const QString& folder) {
    const std::shared_ptr<Ahead> ahead = std::exchange(m_ahead, nullptr);
    if (!ahead || ahead->folder != folder)
        return std::nullopt;
    return ahead->read.take();
}

void FolderTree::LoadTree6() {
    Steps step(m_services.ui, QStringLiteral("frmFileManager.LoadTree6"));
    abandonReads(); // their nodes go now
    m_watches.clear();
    m_changed.clear();
    m_tree.clear();
    QTreeWidgetItem* computer = nullptr;
    step([&] {
        addNode(nullptr, QStringLiteral("mycmptr"),
                QCoreApplication::translate("TreeConstruction", "Desktop"),
                QStringLiteral("desktop"));
        computer = addNode(nullptr, QStringLiteral("RDesktop"),
                           QCoreApplication::translate("TreeConstruction", "My Computer"),
                           QStringLiteral("mycomputer"));
        addNode(nullptr, QStringLiteral("CTRLPNL"),
                QCoreApplication::translate("TreeConstruction", "Control Panel"),
                QStringLiteral("controlpanel"));
        addNode(nullptr, QStringLiteral("PRNTR"),
                QCoreApplication::translate("TreeConstruction", "Printers"),
                QStringLiteral("printers"));
        addNode(nullptr, QStringLiteral("RCYCLBN"),
                QCoreApplication::translate("TreeConstruction", "Recycle Bin"),
                QStringLiteral("recycleempty"));
    });

    uint32_t mask = 0;
    step([&] { mask = m_services.drives.logicalDrives(); });
    QTreeWidgetItem* firstFixed = nullptr;
    QString imageKey; // a drive of unknown type keeps the picture of the drive before it
    // Labels that come within a moment are in the first paint; all drives share that moment.
    std::vector<jobs::Call> labels;
    const int highest = mask ? 31 - std::countl_zero(mask) : -1;
    for (int i = 0; i <= highest; ++i) {
        if (!(mask & (1u << i)))
            continue;
        const QString root = QChar(u'A' + i) + QStringLiteral(":\\");
        const QString letter = root.left(2);
        int type = platform::drivetype::Unknown;
        // The type comes from the mount table; the label needs the volume itself, which may
        // not answer (a stalled share): it is asked for off this thread and shown when it comes.
        step([&] { type = m_services.drives.driveType(root); });
        step([&] { imageKey = driveImage(type); });
        step([&] {
            const QString key = u'R' + letter + QString::number(controls::nodeCount(m_tree));
            QTreeWidgetItem* drive = addNode(computer, key, u'(' + letter + u')', imageKey);
            if (!firstFixed && type == platform::drivetype::Fixed)
                firstFixed = drive;
            drive->addChild(new QTreeWidgetItem); // the placeholder for folders not read yet
            if (showsLabel(type))
                labels.push_back(jobs::volumeFactsCall(
                    m_services.drives, root, [this, key, letter, type](const auto& facts) {
                        if (facts)
                            showDriveLabel(key, letter, type, facts->label);
                    }));
        });
    }
    step([&] { m_host.executor().runAll(m_calls, std::move(labels)); });

    step([&] {
        if (computer)
            computer->setExpanded(true);
        if (firstFixed)
            firstFixed->setExpanded(true); // reads the drive's folders now
    });
    step([&] {
        // A view not shown yet starts at the top: scrolling it would lay out every node now,
        // and again when it is first painted.
        if (!m_tree.isVisible()) {
            m_tree.verticalScrollBar()->setValue(0);
            m_tree.horizontalScrollBar()->setValue(0);
        } else if (QTreeWidgetItem* top = m_tree.topLevelItem(0)) {
            m_tree.scrollToItem(top);
        }
        m_tree.viewport()->update();
    });
}

void FolderTree::showDriveLabel(const QString& key, const QString& letter, int type,
                                const QString& label) {
    const QString part = labelPart(type, label);
    if (part.isEmpty())
        return;
    // The node is found again by its key: the tree may have been rebuilt meanwhile.
    for (int top = 0; top < m_tree.topLevelItemCount(); ++top) {
        QTreeWidgetItem* place = m_tree.topLevelItem(top);
        for (int i = 0; i < place->childCount(); ++i) {
            QTreeWidgetItem* node = place->child(i);
            if (controls::nodeKey(node) == key)
                node->setText(0, part + u'(' + letter + u')');
        }
    }
}

} // namespace tq
