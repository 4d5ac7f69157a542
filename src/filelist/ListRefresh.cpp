#include "filelist/ListRefresh.h"

#include "common/WindowTexts.h"
#include "controls/ListView.h"

namespace tq {

ListRefresh::ListRefresh(std::function<void(const QString&)> listFolder, controls::ListView& list,
                         const QString& currentFolder, std::function<void()> loadArchive)
    : m_listFolder(std::move(listFolder)), m_list(list), m_currentFolder(currentFolder),
      m_loadArchive(std::move(loadArchive)) {}

void ListRefresh::refresh() {
    try {
        // While an archive is shown, the current folder is the archive file's path.
        if (isArchiveShown(m_currentFolder) && m_loadArchive)
            m_loadArchive();
        else
            m_listFolder(m_currentFolder);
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
