#include "controls/DriveListBox.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QStyle>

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

} // namespace

DriveListBox::DriveListBox(platform::Platform& platform, QWidget* parent)
    : QComboBox(parent), m_platform(platform) {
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
    const int index = findData(pathOrDrive.left(1).toUpper());
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

void DriveListBox::refreshDrives() {
    const QString chosen = currentData().toString();
    m_filling = true;
    clear();
    const uint32_t mask = m_platform.drives().logicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (!(mask & (1u << i)))
            continue;
        const QString letter = QChar(u'A' + i);
        const QString root = letter + QStringLiteral(":\\");
        QString text = letter.toLower() + u':';
        // Only a ready drive has a label; asking an empty drive is cheap (no medium, no read).
        if (const auto volume = m_platform.drives().volumeInformation(root);
            volume && !volume->label.isEmpty())
            text += QStringLiteral(" [") + volume->label + u']';
        addItem(driveIcon(m_platform.drives().driveType(root)), text, letter);
    }
    int index = chosen.isEmpty() ? -1 : findData(chosen);
    if (index < 0)
        index = findData(QStringLiteral("C"));
    if (index < 0 && count() > 0)
        index = 0;
    setCurrentIndex(index);
    m_lastIndex = index;
    m_filling = false;
}

void DriveListBox::onIndexChanged(int index) {
    if (m_filling || index == m_lastIndex)
        return;
    m_lastIndex = index;
    emit driveChanged(currentText());
}

} // namespace tq::controls
