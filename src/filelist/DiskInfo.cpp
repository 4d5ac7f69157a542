#include "filelist/DiskInfo.h"

#include "common/Helpers.h"
#include "common/LocaleFormats.h"
#include "filelist/StatusTexts.h"
#include "platform/Clock.h"

#include <QCoreApplication>

namespace tq {

static double wordsToDouble(uint64_t value) {
    return LargeIntToDouble(static_cast<uint32_t>(value), static_cast<uint32_t>(value >> 32));
}

DiskInfoTexts diskInfoTexts(platform::Drives& drives, platform::Clock& clock,
                            const QString& currentFolder) {
    std::optional<platform::DiskSpace> space;
    // The figures are a courtesy: any failure shows zeros and nothing is reported.
    try {
        space = drives.diskFreeSpace(currentFolder.left(3));
    } catch (...) {
    }
    return diskInfoTexts(space, clock.now(), currentFolder);
}

DiskInfoTexts diskInfoTexts(const std::optional<platform::DiskSpace>& space, const QDateTime& now,
                            const QString& currentFolder) {
    double total = 0;
    double free = 0;
    if (space) {
        total = wordsToDouble(space->total);
        // What the user can still write: blocks kept for the superuser are not free to them.
        free = wordsToDouble(space->availableToCaller);
    }
    DiskInfoTexts texts;
    const LocaleFormats formats;
    texts.dateTime =
        formats.shortDate(now.date()) + QStringLiteral("  ") + formats.longTime(now.time());
    texts.driveSpace = currentFolder.left(2) + u' ' + FormatBytes(total) + QStringLiteral(" (") +
                       FormatBytes(free) + QCoreApplication::translate("DiskInfo", " Free)");
    return texts;
}

} // namespace tq
