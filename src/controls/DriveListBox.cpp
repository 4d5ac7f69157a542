/*
 * Lists the machine's drives by letter, each with an icon for its kind and its volume label when
 * one is known. refreshDrives starts a label read per drive, builds the entries from the labels
 * that came in time and leaves later ones to showLabel. Each entry's data is its upper-case
 * letter, which setDrive, driveRoot and showLabel go by, so a label can change the text freely.
 * m_filling and m_lastIndex keep a rebuild from being announced as a change of drive.
 */
#include "controls/DriveListBox.h"

#include "platform/Drives.h"

#include <QApplication>
#include <QHash>
#include <QStyle>

#include <memory>

namespace tq::controls {

namespace {

QIcon driveIcon(int type) {
    QStyle* style = QApplication::style();
    switch (type) {
    case platform::drivetype::Removable:
        return style->standardIcon(QStyle::SP_DriveFDIcon);
    case platform::drivetype::Remote:
        return style->standardIcon(QStyle::SP_DriveNetIcon);
    case platform::drivetype::CdRom:
        return style->standardIcon(QStyle::SP_DriveCDIcon);
    default:
        return style->standardIcon(QStyle::SP_DriveHDIcon);
    }
}

// "C:\" labelled "Data" becomes "c: [Data]"; without a label it is "c:".
QString entryText(const QString& root, const QString& label) {
    QString text = root.left(2).toLower();
    if (!label.isEmpty())
        text += QStringLiteral(" [") + label + u']';
    return text;
}

} // namespace

DriveListBox::DriveListBox(platform::Drives& drives, std::unique_ptr<VolumeReads> reads,
                           QWidget* parent)
    : QComboBox(parent), m_drives(drives), m_reads(std::move(reads)) {
    // A screen reader would otherwise name the box by the drive it shows.
    setAccessibleName(tr("Drive"));
    connect(this, &QComboBox::currentIndexChanged, this, &DriveListBox::onIndexChanged);
    refreshDrives();
}

QString DriveListBox::drive() const {
    return currentText();
}

QString DriveListBox::driveRoot() const {
    const QString letter = currentData().toString();
    return letter.isEmpty() ? QString() : letter + QStringLiteral(":\\");
}

bool DriveListBox::setDrive(const QString& pathOrDrive) {
    if (pathOrDrive.isEmpty())
        return false;
    // Just the first letter counts, upper-cased to match the stored data: "d:\x" finds "D".
    const int index = findData(pathOrDrive.left(1).toUpper());
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

void DriveListBox::refreshDrives() {
    const QString chosen = currentData().toString();
    QStringList roots;
    // Bit 0 stands for A: a mask of 12 has bits 2 and 3 set and gives "C:\" and "D:\".
    const uint32_t mask = m_drives.logicalDrives();
    for (int i = 0; i < 26; ++i)
        if (mask & (1u << i))
            roots << QString(QChar(u'A' + i)) + QStringLiteral(":\\");

    // Only a ready drive has a label. The volumes are asked together; the labels that come in
    // time go into the entries as they are made, so a healthy machine's list is built at once.
    const int refresh = ++m_refreshes;
    auto labels = std::make_shared<QHash<QString, QString>>();
    auto building = std::make_shared<bool>(true);
    std::vector<VolumeRead> reads;
    for (const QString& root : roots) {
        auto label = std::make_shared<QString>();
        reads.push_back({root,
                         [label, drives = &m_drives, root] {
                             try {
                                 if (const auto volume = drives->volumeInformation(root))
                                     *label = volume->label;
                             } catch (...) {
                                 // A volume that fails to answer has no label to show.
                             }
                         },
                         [this, refresh, labels, building, label, root] {
                             // A label in time waits in the hash for its entry to be made; a late
                             // one changes the entry already shown, unless a newer refresh has
                             // since rebuilt the list.
                             if (*building)
                                 labels->insert(root, *label);
                             else if (refresh == m_refreshes)
                                 showLabel(root, *label);
                         },
                         true});
    }
    m_reads->read(std::move(reads));
    *building = false;

    // clear, addItem and setCurrentIndex can each move the current index; onIndexChanged must
    // ignore that, so no driveChanged is sent here even when the chosen drive is gone.
    m_filling = true;
    clear();
    for (const QString& root : roots)
        addItem(driveIcon(m_drives.driveType(root)), entryText(root, labels->value(root)),
                root.left(1));
    // The earlier choice wins, then C, then the first entry; with no drives the index stays -1.
    int index = chosen.isEmpty() ? -1 : findData(chosen);
    if (index < 0)
        index = findData(QStringLiteral("C"));
    if (index < 0 && count() > 0)
        index = 0;
    setCurrentIndex(index);
    m_lastIndex = index;
    m_filling = false;
}

void DriveListBox::showLabel(const QString& root, const QString& label) {
    if (const int index = findData(root.left(1)); index >= 0)
        setItemText(index, entryText(root, label));
}

void DriveListBox::onIndexChanged(int index) {
    if (m_filling || index == m_lastIndex)
        return;
    m_lastIndex = index;
    emit driveChanged(currentText());
}

} // namespace tq::controls
