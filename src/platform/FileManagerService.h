#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace tq::platform {

// What other programs ask of the desktop's file manager (the freedesktop FileManager1
// interface): each call names files or folders by URI, with the startup id of the asking
// program's launch (may be empty).
class FileManagerRequests {
public:
    virtual ~FileManagerRequests() = default;
    // Show these folders.
    virtual void showFolders(const QStringList& uris, const QString& startupId) = 0;
    // Show the folders holding these items, with the items selected.
    virtual void showItems(const QStringList& uris, const QString& startupId) = 0;
    // Show these items' properties.
    virtual void showItemProperties(const QStringList& uris, const QString& startupId) = 0;
};

// The well-known name org.freedesktop.FileManager1 held on a session bus, with the interface's
// object at /org/freedesktop/FileManager1. Each call is answered at once and handed to the
// requests afterwards, from the event loop of the thread that claimed the name, so the caller
// never waits for what the window does. Destroying it releases the name.
class FileManagerService {
public:
    virtual ~FileManagerService() = default;
};

// Claims the name on the session bus at `busAddress` (empty: the user's session bus). Null when
// no bus can be reached or another program already holds the name: it is never taken over.
std::unique_ptr<FileManagerService> claimFileManagerService(FileManagerRequests& requests,
                                                            const QString& busAddress = QString());

} // namespace tq::platform
