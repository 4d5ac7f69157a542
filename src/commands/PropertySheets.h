#pragma once

#include "platform/Shell.h"

#include <QPointer>

#include <vector>

namespace tq {

class PropertiesSheet;
namespace platform {
class Platform;
}
namespace jobs {
class JobRunner;
}

// The program's properties sheets, as the shell shows them: each request reads the path's
// facts and opens a modeless sheet owned by the given window; a path that names nothing opens
// none. Sheets still open when this goes are closed (their counts stop).
class PropertySheets : public platform::PropertySheetHost {
public:
    PropertySheets(platform::Platform& platform, jobs::JobRunner& jobs);
    ~PropertySheets() override;
    PropertySheets(const PropertySheets&) = delete;
    PropertySheets& operator=(const PropertySheets&) = delete;

    bool showPropertySheet(const QString& path, QWidget* owner) override;

    // The sheets open now, oldest first.
    std::vector<PropertiesSheet*> openSheets() const;

private:
    platform::Platform& m_platform;
    jobs::JobRunner& m_jobs;
    std::vector<QPointer<PropertiesSheet>> m_sheets;
};

} // namespace tq
