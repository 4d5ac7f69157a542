#pragma once

#include "app/StartLocation.h"
#include "platform/FileManagerService.h"

#include <optional>

namespace tq {

class frmFileManager;

// Answers the desktop's file manager requests with the main window: the first URI that names a
// place the drives hold is shown (one window shows one folder); URIs that name nothing are
// passed over.
// - ShowFolders: the folder is listed (a file's folder, with the file selected);
// - ShowItems: the item's folder is listed with the item selected; a folder, which the file list
//   has no row for, is listed itself;
// - ShowItemProperties: as ShowItems, then the file's properties sheet ("File Properties"), or
//   for a folder the folder's ("&Properties").
class ShowInFolder : public platform::FileManagerRequests {
public:
    explicit ShowInFolder(frmFileManager& window) : m_window(window) {}

    void showFolders(const QStringList& uris, const QString& startupId) override;
    void showItems(const QStringList& uris, const QString& startupId) override;
    void showItemProperties(const QStringList& uris, const QString& startupId) override;

private:
    // Shows the first usable URI; what was shown, or nullopt when nothing could be.
    std::optional<FolderTarget> show(const QStringList& uris);

    frmFileManager& m_window;
};

} // namespace tq
