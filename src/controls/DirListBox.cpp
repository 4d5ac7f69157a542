#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"

#include "platform/Failure.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QCollator>
#include <QStyle>

#include <algorithm>

namespace tq::controls {

namespace {

constexpr int PathRole = Qt::UserRole + 1;

// "c:\data\" or "C:" -> "C:\data"; a root keeps its backslash ("C:\").
QString normalised(const QString& folder) {
    QString p = folder;
    while (p.size() > 3 && p.endsWith(u'\\'))
        p.chop(1);
    if (p.size() == 2 && p[1] == u':')
        p += u'\\';
    if (!p.isEmpty())
        p[0] = p[0].toUpper();
    return p;
}

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(u'\\') ? folder + name : folder + u'\\' + name;
}

} // namespace

DirListBox::DirListBox(platform::Platform& platform, QWidget* parent)
    : QListWidget(parent), m_platform(platform) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemActivated, this, &DirListBox::onActivated);
}

void DirListBox::setPath(const QString& folder) {
    const QString path = normalised(folder);
    if (path.size() < 3 || path[1] != u':')
        throw platform::Failure(platform::errors::PathNotFound,
                                platform::errorText(platform::errors::PathNotFound));
    QStringList subfolders;
    auto finder = m_platform.files().findFirst(path, platform::FindDetail::NamesAndKinds);
    platform::FileEntry entry;
    while (finder->next(entry)) {
        if (entry.isFolder() &&
            !(entry.attributes & (platform::attr::Hidden | platform::attr::System)))
            subfolders << entry.name;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    std::sort(subfolders.begin(), subfolders.end(), collator);
    const bool changed = path.compare(m_path, Qt::CaseInsensitive) != 0;
    fill(path, subfolders);
    if (changed)
        emit pathChanged(m_path);
}

void DirListBox::refreshFolders() {
    if (!m_path.isEmpty())
        setPath(m_path);
}

QString DirListBox::entryPath(int row) const {
    const QListWidgetItem* it = item(row);
    return it ? it->data(PathRole).toString() : QString();
}

void DirListBox::fill(const QString& path, const QStringList& subfolders) {
    QStyle* style = QApplication::style();
    const QIcon open = style->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style->standardIcon(QStyle::SP_DirClosedIcon);
    const QString indentStep = QStringLiteral("  ");

    clear();
    m_path = path;
    // Root first, then each folder down to the current one.
    const QStringList parts = path.mid(3).split(u'\\', Qt::SkipEmptyParts);
    QString walked = path.left(3);
    auto add = [&](const QString& text, const QString& full, const QIcon& icon, int depth) {
        auto* it = new QListWidgetItem(icon, indentStep.repeated(depth) + text, this);
        it->setData(PathRole, full);
    };
    add(path.left(3).toLower(), walked, open, 0);
    for (int i = 0; i < parts.size(); ++i) {
        walked = joined(walked, parts[i]);
        add(parts[i], walked, open, i + 1);
    }
    m_openCount = count();
    for (const QString& name : subfolders)
        add(name, joined(path, name), closed, static_cast<int>(parts.size()) + 1);
    setCurrentRow(m_openCount - 1);
}

void DirListBox::onActivated(QListWidgetItem* item) {
    if (!item)
        return;
    try {
        setPath(item->data(PathRole).toString());
    } catch (const platform::Failure&) {
        // A folder that vanished or cannot be read: read the current one again.
        try {
            refreshFolders();
        } catch (const platform::Failure&) {
        }
    }
}

void showFolderOrRoot(DriveListBox& drives, DirListBox& folders, const QString& folder) {
    drives.setDrive(folder);
    try {
        folders.setPath(folder);
    } catch (const platform::Failure&) {
        try {
            folders.setPath(drives.driveRoot());
        } catch (const platform::Failure&) {
        }
    }
}

} // namespace tq::controls
