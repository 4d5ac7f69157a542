#pragma once

#include "common/LocaleFormats.h"

#include <QHash>
#include <QString>

#include <cstdint>

namespace tq::platform {
class Platform;
}
namespace tq::controls {
class ListView;
}

namespace tq {

// The six-letter attribute text: one of "rhsvda" per set bit 0..5, "." per clear bit.
QString AttributeText(uint32_t attributes);

// Lists one folder's plain files into the file list: the seven folder columns (Name, Ext, Size,
// Type, Date, Time, Attr) and one row per file keyed by its full path. Folders, hidden and system
// files and names beginning with "." are left out.
class DirectoryListing {
public:
    DirectoryListing(platform::Platform& platform, controls::ListView& list, QString& currentFolder);

    // Sets `currentFolder` to AddBackslash(path) first, then lists it. The list is hidden while
    // filled and shown when done. A folder that cannot be listed throws platform::Failure: the
    // rows added so far stay and the list stays hidden until a later listing completes.
    void FillListView1WithFiles(const QString& path);

private:
    const QString& dateText(const QDate& date);
    const QString& timeText(const QTime& time);

    platform::Platform& m_platform;
    controls::ListView& m_list;
    QString& m_currentFolder;
    LocaleFormats m_formats;
    QHash<int64_t, QString> m_dates;
    QHash<int64_t, QString> m_times;
    QHash<QString, QString> m_types;
};

} // namespace tq
