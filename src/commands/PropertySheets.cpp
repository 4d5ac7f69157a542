/*
 * Opens a properties sheet for each path asked about and keeps track of those still alive. The
 * facts are read before a sheet exists, so a failed read creates no window.
 */
#include "commands/PropertySheets.h"

#include "commands/PropertiesSheet.h"
#include "platform/Failure.h"
#include "platform/Platform.h"

namespace tq {

PropertySheets::PropertySheets(platform::Platform& platform, jobs::JobRunner& jobs)
    : m_platform(platform), m_jobs(jobs) {}

PropertySheets::~PropertySheets() {
    // Another host may have been registered since; only this one's own registration is withdrawn.
    if (m_platform.shell().propertySheetHost() == this)
        m_platform.shell().setPropertySheetHost(nullptr);
    // Sheets that are already gone read as null here, and deleting null does nothing.
    for (const QPointer<PropertiesSheet>& sheet : m_sheets)
        delete sheet.data();
}

bool PropertySheets::showPropertySheet(const QString& path, QWidget* owner) {
    PropertiesFacts facts;
    try {
        facts = readPropertiesFacts(m_platform, path);
    } catch (const platform::Failure&) {
        return false;
    }
    auto* sheet = new PropertiesSheet(m_platform, m_jobs, std::move(facts), owner);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Closed sheets delete themselves and leave null pointers, which are dropped before the new
    // one is added.
    std::erase_if(m_sheets, [](const QPointer<PropertiesSheet>& s) { return s.isNull(); });
    m_sheets.emplace_back(sheet);
    sheet->show();
    return true;
}

std::vector<PropertiesSheet*> PropertySheets::openSheets() const {
    std::vector<PropertiesSheet*> open;
    for (const QPointer<PropertiesSheet>& sheet : m_sheets)
        if (sheet && sheet->isVisible())
            open.push_back(sheet.data());
    return open;
}

} // namespace tq
