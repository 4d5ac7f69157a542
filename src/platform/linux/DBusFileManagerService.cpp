/*
 * Answers file manager calls on the bus and passes them to the program's request handler. A
 * service exports its object and then asks for the name; from then on each call is queued to the
 * event loop of the object's thread and answered at once. Destruction goes the other way: name,
 * object, then the connection if it is the service's own. The handler is held by reference, so it
 * must outlive the service.
 */
#include "platform/linux/DBusFileManagerService.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QMetaObject>
#include <QUuid>

namespace tq::platform {

namespace {

const QString ServiceName = QStringLiteral("org.freedesktop.FileManager1");
const QString ObjectPath = QStringLiteral("/org/freedesktop/FileManager1");

} // namespace

FileManagerObject::FileManagerObject(FileManagerRequests& requests) : m_requests(requests) {}

// The call is answered when the slot returns; what the window does (a listing, a message box)
// runs after that, so a slow or modal step never times the caller out.
void FileManagerObject::ShowFolders(const QStringList& uris, const QString& startupId) {
    // The lambda copies its arguments because the caller's may be gone by the time it runs. With
    // `this` as context, Qt drops the queued step if the object is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, uris, startupId] { m_requests.showFolders(uris, startupId); },
        Qt::QueuedConnection);
}

void FileManagerObject::ShowItems(const QStringList& uris, const QString& startupId) {
    QMetaObject::invokeMethod(
        this, [this, uris, startupId] { m_requests.showItems(uris, startupId); },
        Qt::QueuedConnection);
}

void FileManagerObject::ShowItemProperties(const QStringList& uris, const QString& startupId) {
    QMetaObject::invokeMethod(
        this, [this, uris, startupId] { m_requests.showItemProperties(uris, startupId); },
        Qt::QueuedConnection);
}

DBusFileManagerService::DBusFileManagerService(FileManagerRequests& requests,
                                               QDBusConnection connection, bool ownConnection)
    : m_object(requests), m_connection(std::move(connection)), m_ownConnection(ownConnection) {}

DBusFileManagerService::~DBusFileManagerService() {
    // A true m_claimed also means that interface() was there when the name was registered, so it
    // is not tested again.
    if (m_claimed)
        m_connection.interface()->unregisterService(ServiceName);
    m_connection.unregisterObject(ObjectPath);
    // The shared session bus connection stays open for its other users in the process.
    if (m_ownConnection)
        QDBusConnection::disconnectFromBus(m_connection.name());
}

bool DBusFileManagerService::claim() {
    if (!m_connection.isConnected() || !m_connection.interface())
        return false;
    // The object first, so that no call can reach the name before it is there.
    if (!m_connection.registerObject(ObjectPath, &m_object, QDBusConnection::ExportAllSlots))
        return false;
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        m_connection.interface()->registerService(ServiceName,
                                                  QDBusConnectionInterface::DontQueueService,
                                                  QDBusConnectionInterface::DontAllowReplacement);
    // With queueing off, a name held by another program gives ServiceNotRegistered, and a bus
    // error gives an invalid reply; both leave m_claimed false.
    m_claimed = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    return m_claimed;
}

std::unique_ptr<FileManagerService> claimFileManagerService(FileManagerRequests& requests,
                                                            const QString& busAddress) {
    std::unique_ptr<DBusFileManagerService> service;
    if (busAddress.isEmpty()) {
        service = std::make_unique<DBusFileManagerService>(requests, QDBusConnection::sessionBus(),
                                                           false);
    } else {
        // A connection of its own, so that destroying the service closes it.
        const QString name = QStringLiteral("tq-filemanager-") + QUuid::createUuid().toString();
        service = std::make_unique<DBusFileManagerService>(
            requests, QDBusConnection::connectToBus(busAddress, name), true);
    }
    // Returning null destroys the service, and its destructor does the cleaning up after a failed
    // claim.
    if (!service->claim())
        return nullptr;
    return service;
}

} // namespace tq::platform
