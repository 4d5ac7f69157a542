#pragma once

#include <QString>

#include <functional>

namespace tq::controls {
class ListView;
}

namespace tq {

// Lists what the file list shows again: the folder `currentFolder` names (it ends in "\")
// through `listFolder`, or the archive it names (no trailing "\") through `loadArchive`. The
// status bar is not touched. The folder is listed by whatever the window lists folders with, so
// that a refresh of a folder on a silent volume does not hold the window either.
class ListRefresh {
public:
    ListRefresh(std::function<void(const QString&)> listFolder, controls::ListView& list,
                const QString& currentFolder, std::function<void()> loadArchive);

    // Throws platform::Failure when the folder or archive cannot be listed (gone, drive not
    // ready); the list is then shown with what it holds, never left hidden.
    void refresh();

private:
    std::function<void(const QString&)> m_listFolder;
    controls::ListView& m_list;
    const QString& m_currentFolder;
    std::function<void()> m_loadArchive;
};

} // namespace tq
