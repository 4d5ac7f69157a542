#include "filelist/ListRefresh.h"

#include "filelist/DirectoryListing.h"
#include "controls/ListView.h"

namespace tq {

ListRefresh::ListRefresh(DirectoryListing& listing, controls::ListView& list,
                         const QString& currentFolder, std::function<void()> loadArchive)
    : m_listing(listing), m_list(list), m_currentFolder(currentFolder),
      m_loadArchive(std::move(loadArchive)) {}

void ListRefresh::refresh() {
    try {
        // While an archive is shown, the current folder is the archive file's path.
        if (!m_currentFolder.endsWith(u'\\') && m_loadArchive)
            m_loadArchive();
        else
            m_listing.FillListView1WithFiles(m_currentFolder);
    } catch (...) {
        // A failed listing leaves the list hidden mid-fill; in a split window that would give
        // its room to the tree, so the list is shown with what it holds before reporting.
        if (m_list.items().inBatch() || m_list.isHidden())
            m_list.endFill();
        throw;
    }
    m_list.viewport()->update();
}

} // namespace tq
