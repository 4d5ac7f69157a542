#pragma once

#include "jobs/Executor.h"
#include "platform/Shell.h"

#include <QPointer>

#include <vector>

namespace tq {

class PropertiesSheet;
namespace platform {
class Clock;
class FileProperties;
class Files;
class Registry;
class Ui;
} // namespace platform
namespace jobs {
class JobRunner;
}
struct VolumeProperties;

// The services the sheets use, to read a path's facts and for each sheet; six, so one struct.
struct PropertySheetServices {
    platform::Shell& shell;
    platform::FileProperties& fileProperties;
    platform::Files& files;
    platform::Clock& clock;
    platform::Registry& registry;
    platform::Ui& ui;
};

// The program's properties sheets, as the shell shows them: each request reads the path's
// facts through `executor` and opens a modeless sheet owned by the given window; a path that
// names nothing opens none. Facts that come within the executor's moment open the sheet before
// the request returns; later ones open it when they come (none once its owner has gone, or
// when the path turned out to name nothing). Sheets still open when this goes are closed
// (their counts stop).
class PropertySheets : public platform::PropertySheetHost {
public:
    PropertySheets(const PropertySheetServices& services, jobs::JobRunner& jobs,
                   jobs::Executor& executor);
    ~PropertySheets() override;
    PropertySheets(const PropertySheets&) = delete;
    PropertySheets& operator=(const PropertySheets&) = delete;

    bool showPropertySheet(const QString& path, QWidget* owner) override;

    // The sheets open now, oldest first.
    std::vector<PropertiesSheet*> openSheets() const;

private:
    void open(const QString& path, const VolumeProperties& read, QWidget* owner);

    PropertySheetServices m_services;
    jobs::JobRunner& m_jobs;
    jobs::Executor& m_executor;
    jobs::Caller m_calls;
    std::vector<QPointer<PropertiesSheet>> m_sheets;
};

} // namespace tq
