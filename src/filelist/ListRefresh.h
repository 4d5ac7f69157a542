#pragma once

#include <QString>

#include <functional>

namespace tq::controls {
class ListView;
}

namespace tq {

class DirectoryListing;

// Lists what the file list shows again: the folder `currentFolder` names (it ends in "\"), or
// the archive it names (no trailing "\") through `loadArchive`. The status bar is not touched.
class ListRefresh {
public:
    ListRefresh(DirectoryListing& listing, controls::ListView& list, const QString& currentFolder,
                std::function<void()> loadArchive);

    // Throws platform::Failure when the folder or archive cannot be listed (gone, drive not
    // ready); the list is then shown with what it holds, never left hidden.
    void refresh();

private:
    DirectoryListing& m_listing;
    controls::ListView& m_list;
    const QString& m_currentFolder;
    std::function<void()> m_loadArchive;
};

} // namespace tq
