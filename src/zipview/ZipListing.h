#pragma once

#include <QString>

#include <functional>

namespace tq::platform {
class Platform;
}
namespace tq::controls {
class ListView;
}

namespace tq {

// Lists a zip archive into the file list as if it were a folder: the eleven archive columns
// (Name, Ext, Size, Type, Comp, Ratio, Date, Time, Method, Encoded, Path) and one row without
// key per local header, read straight from the file. The archive is opened read-only.
class ZipListing {
public:
    // `setCaption` sets the main window's caption.
    ZipListing(platform::Platform& platform, controls::ListView& list,
               std::function<void(const QString&)> setCaption);

    // Clears the list's rows and columns, adds the archive columns, sets the caption to the
    // archive's path (`archive`, the file's own) and "\", and adds a row per entry. Each failure (the open, a read) is
    // reported under "frmFileManager.LoadZip2" and the listing goes on: a failed open leaves
    // the columns without rows, a failed read keeps the rows found before it. The list is
    // hidden while filled and always shown again.
    void LoadZip2(const QString& archive);

private:
    platform::Platform& m_platform;
    controls::ListView& m_list;
    std::function<void(const QString&)> m_setCaption;
};

} // namespace tq
