#pragma once

#include "platform/FolderWatcher.h"

#include <QObject>

#include <map>
#include <memory>
#include <set>

class QSocketNotifier;

namespace tq::platform {

class Drives;

// Folder watches over one inotify descriptor, read when the window's event loop finds it
// readable. Watches of one folder share its inotify watch; it goes with the last of them.
class InotifyWatcher : public QObject, public FolderWatcher {
public:
    explicit InotifyWatcher(Drives& drives);
    ~InotifyWatcher() override;

    std::unique_ptr<FolderWatch> watch(const QString& folder,
                                       std::function<void()> changed) override;

    struct Watch;

private:
    void readEvents();
    void drop(int wd, Watch* watch);

    Drives& m_drives;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    // The watches of each inotify watch descriptor.
    std::multimap<int, Watch*> m_watches;
    std::set<Watch*> m_live; // every watch not yet destroyed
};

} // namespace tq::platform
