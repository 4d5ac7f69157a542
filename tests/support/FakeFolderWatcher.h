#pragma once

#include "platform/FolderWatcher.h"

#include <QString>
#include <QStringList>

#include <map>

namespace tq::test {

// Watches that tests trigger by hand: change() tells the watches of a folder that it changed,
// as the system would after a batch of changes.
class FakeFolderWatcher : public platform::FolderWatcher {
public:
    std::unique_ptr<platform::FolderWatch> watch(const QString& folder,
                                                 std::function<void()> changed) override;

    // Tells every watch of `folder` (compared without regard to case and trailing backslash).
    void change(const QString& folder);
    // The folders watched now, in the order their watches began.
    QStringList watched() const;

    struct Watch;

private:
    std::multimap<int, Watch*> m_watches; // by the order they began
    int m_next = 0;
};

} // namespace tq::test
