#pragma once

#include "jobs/Executor.h"

#include <QString>

#include <functional>

namespace tq::platform {
class Files;
class Registry;
class Ui;
} // namespace tq::platform
namespace tq::controls {
class ListView;
}

namespace tq {

// Lists a zip archive into the file list as if it were a folder: the eleven archive columns
// (Name, Ext, Size, Type, Comp, Ratio, Date, Time, Method, Encoded, Path) and one row without
// key per local header, read straight from the file. The archive is opened read-only, and read
// through `executor`, since it may lie on a volume that does not answer.
class ZipListing {
public:
    // `setCaption` sets the main window's caption; `lateShown` (optional) is told the row count
    // when the rows of an archive that answered late are in.
    ZipListing(platform::Files& files, platform::Registry& registry, platform::Ui& ui,
               jobs::Executor& executor, controls::ListView& list,
               std::function<void(const QString&)> setCaption,
               std::function<void(int rows)> lateShown = {});

    // Clears the list's rows and columns, adds the archive columns, sets the caption to the
    // archive's path (`archive`, the file's own) and "\", and adds a row per entry. Each failure
    // (the open, a read) is reported under "frmFileManager.LoadZip2" and the listing goes on: a
    // failed open leaves the columns without rows, a failed read keeps the rows found before
    // it. The list is hidden while filled and always shown again. An archive that does not
    // answer within the executor's moment leaves the columns shown without rows until it does;
    // its rows are dropped if the list has moved on to another listing by then.
    void LoadZip2(const QString& archive);

private:
    struct Reading;
    void show(Reading& reading);

    platform::Files& m_files;
    platform::Registry& m_registry;
    platform::Ui& m_ui;
    jobs::Executor& m_executor;
    controls::ListView& m_list;
    std::function<void(const QString&)> m_setCaption;
    std::function<void(int)> m_lateShown;
    jobs::Caller m_calls;
    jobs::Ticket m_ticket;
};

} // namespace tq
