#pragma once

#include <QString>
#include <QStringList>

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
// object at /org/freedesktop/FileManager1 (claimed through claimFileManagerService,
// platform/linux/DBusFileManagerService.h). Each call is answered at once and handed to the
// requests afterwards, from the event loop of the thread that claimed the name, so the caller
// never waits for what the window does. Destroying it releases the name.
class FileManagerService {
public:
    virtual ~FileManagerService() = default;
};

} // namespace tq::platform
