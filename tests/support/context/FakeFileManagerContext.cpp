/*
 * Stands in for the main window: folder listings go through the real DirectoryListing into `list`,
 * while archive loads and refreshes are logged for the test to read.
 */
#include "support/context/FakeFileManagerContext.h"

#include "window/MenuTree.h"

#include <QAction>
#include <QPixmap>

namespace tq::test {

FakeFileManagerContext::FakeFileManagerContext(FakePlatform& platform)
    : jobs(platform.ui()), m_platform(platform), m_commands(m_menuBar, mainMenuTree()),
      m_listing(platform, list, current) {}

QString FakeFileManagerContext::selectedRowText() {
    const int row = list.selectedRow();
    return row < 0 ? QString() : list.items().cell(row, 0);
}

void FakeFileManagerContext::FillListView1WithFiles(const QString& path) {
    m_listing.FillListView1WithFiles(path);
}

// The trailing backslash decides: "C:\a\" is listed again, while "C:\a.zip" is only logged as an
// archive load. An empty path also takes the second way.
void FakeFileManagerContext::Refresh() {
    ++refreshCount;
    if (current.endsWith(u'\\'))
        m_listing.FillListView1WithFiles(current);
    else
        zipLoads.push_back(current);
}

// Built on the first call and kept, so the test can set up the platform beforehand.
CDriveInfo& FakeFileManagerContext::driveInfo() {
    if (!m_driveInfo)
        m_driveInfo.emplace(m_platform);
    return *m_driveInfo;
}

QIcon FakeFileManagerContext::treeImage(const QString& key) {
    auto it = m_images.find(key);
    if (it == m_images.end()) {
        QPixmap pixmap(16, 16);
        pixmap.fill(QColor::fromRgb(qHash(key) & 0xffffff));
        it = m_images.insert(key, QIcon(pixmap));
    }
    return *it;
}

void FakeFileManagerContext::showFolder(const QString& folder, const QString& name) {
    FillListView1WithFiles(folder);
    // Clears the old selection first, so a missing name leaves nothing selected. If several rows
    // match, the last one wins.
    list.setSelectedRow(-1);
    for (int row = 0; row < list.items().rowCountOf(); ++row)
        if (!name.isEmpty() && list.items().cell(row, 0) == name)
            list.setSelectedRow(row);
}

void FakeFileManagerContext::choose(const QString& name) {
    m_commands.item(name).trigger();
}

} // namespace tq::test
