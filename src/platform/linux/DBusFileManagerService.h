#pragma once

#include "platform/FileManagerService.h"

#include <QDBusConnection>
#include <QObject>

namespace tq::platform {

// Claims the name on the session bus at `busAddress` (empty: the user's session bus). Null when
// no bus can be reached or another program already holds the name: it is never taken over.
std::unique_ptr<FileManagerService> claimFileManagerService(FileManagerRequests& requests,
                                                            const QString& busAddress = QString());

// The object behind /org/freedesktop/FileManager1: its slots are the interface's methods.
class FileManagerObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    explicit FileManagerObject(FileManagerRequests& requests);

public slots:
    void ShowFolders(const QStringList& uris, const QString& startupId);
    void ShowItems(const QStringList& uris, const QString& startupId);
    void ShowItemProperties(const QStringList& uris, const QString& startupId);

private:
    FileManagerRequests& m_requests;
};

class DBusFileManagerService : public FileManagerService {
public:
    DBusFileManagerService(FileManagerRequests& requests, QDBusConnection connection,
                           bool ownConnection);
    ~DBusFileManagerService() override;

    // Registers the object and asks for the name without queueing; false when either fails.
    bool claim();

private:
    FileManagerObject m_object;
    QDBusConnection m_connection;
    bool m_ownConnection;
    bool m_claimed = false;
};

} // namespace tq::platform
