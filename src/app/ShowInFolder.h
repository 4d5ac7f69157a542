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
// Requests are handled one at a time. Those that arrive while one is being shown (an error box
// or a properties sheet runs an event loop of its own) are merged into one: the latest waits and
// is handled next, unless it asks again for what was just handled.
class ShowInFolder : public platform::FileManagerRequests {
public:
    explicit ShowInFolder(frmFileManager& window) : m_window(window) {}

    void showFolders(const QStringList& uris, const QString& startupId) override;
    void showItems(const QStringList& uris, const QString& startupId) override;
    void showItemProperties(const QStringList& uris, const QString& startupId) override;

private:
    struct Request {
        bool properties = false; // ShowFolders and ShowItems show alike
        QStringList uris;
        bool operator==(const Request&) const = default;
    };
    void handle(Request request);
    void run(const Request& request);
    // Shows the first usable URI; what was shown, or nullopt when nothing could be.
    std::optional<FolderTarget> show(const QStringList& uris);

    frmFileManager& m_window;
    bool m_busy = false;
    std::optional<Request> m_waiting;
};

} // namespace tq
