#pragma once

#include "platform/Drives.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tq::platform {
class Clock;
}

namespace tq {

// The texts the start-up drive figures put in the status bar.
struct DiskInfoTexts {
    QString driveSpace; // "C: 9.54 GB (2.31 GB Free)"; 0 bytes for both when the query fails
    QString dateTime;   // short date, two spaces, long time
};

// The drive of `currentFolder` (its first three characters are the root) and the clock's time.
// The free figure is the space available to the user, as file managers and `df` show it.
DiskInfoTexts diskInfoTexts(platform::Drives& drives, platform::Clock& clock,
                            const QString& currentFolder);
// The same from a space query already made (nullopt: it failed) and the time `now`.
DiskInfoTexts diskInfoTexts(const std::optional<platform::DiskSpace>& space, const QDateTime& now,
                            const QString& currentFolder);

} // namespace tq
