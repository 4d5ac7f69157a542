#pragma once

#include "app/StartLocation.h"
#include "jobs/Executor.h"
#include "platform/FileManagerService.h"

#include <optional>
#include <vector>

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
// is handled next, unless it asks again for what was just handled. Whether a path names a file
// or a folder is asked on its volume's lane of the window's executor: a volume that stops
// answering holds the request (and merges those that follow), never the window; on one that
// answers it is shown before the request returns.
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
    using Targets = std::vector<FolderTarget>;
    void handle(Request request);
    // Handles `request` and those waiting after it, until one is left on its way.
    void goOn(Request request);
    // Asks what the request's places are; true when the answer is in m_answer already.
    bool ask(const Request& request);
    // Shows the request's places as asked, and what follows; the request to handle next.
    std::optional<Request> answered(const Request& request, const Targets& targets);
    // Shows the first place it can; what was shown, or nullopt when nothing could be.
    std::optional<FolderTarget> show(const Targets& targets);

    frmFileManager& m_window;
    bool m_busy = false;
    bool m_asking = false; // within the executor's run(): its answer is taken by goOn()
    Targets m_answer;
    std::optional<Request> m_waiting;
    jobs::Caller m_calls; // last: answers on their way go first
};

} // namespace tq
