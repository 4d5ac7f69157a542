/*
 * Answers requests for a properties sheet by reading the path's facts on its volume's lane of the
 * executor and opening a sheet from them. The work fills a shared result, and the done step passes
 * it to open(), which keeps a guarded pointer to each sheet. A sheet deletes itself on closing;
 * those left are deleted with this object.
 */
#include "commands/PropertySheets.h"

#include "commands/PropertiesSheet.h"
#include "platform/Failure.h"

#include <memory>
#include <optional>

namespace tq {

PropertySheets::PropertySheets(const PropertySheetServices& services, jobs::JobRunner& jobs,
                               jobs::Executor& executor)
    : m_services(services), m_jobs(jobs), m_executor(executor) {}

PropertySheets::~PropertySheets() {
    // Another host may have been set since, and that one is left in place.
    if (m_services.shell.propertySheetHost() == this)
        m_services.shell.setPropertySheetHost(nullptr);
    // A sheet that has already deleted itself leaves a null pointer here, and deleting null does
    // nothing.
    for (const QPointer<PropertiesSheet>& sheet : m_sheets)
        delete sheet.data();
}

bool PropertySheets::showPropertySheet(const QString& path, QWidget* owner) {
    // Shared because the work can end after this call has returned. It stays empty when the read
    // throws.
    auto read = std::make_shared<std::optional<VolumeProperties>>();
    jobs::Call call;
    call.volume = jobs::Executor::volumeOf(path);
    call.work = [read, properties = &m_services.fileProperties, files = &m_services.files, path] {
        try {
            *read = readVolumeProperties(*properties, *files, path);
        } catch (...) {
            // A path that names nothing has no sheet.
        }
    };
    // A null guarded pointer can mean no owner was given or that it has since gone; `owned` tells
    // the two apart, so a request without an owner still opens its sheet.
    call.done = [this, read, path, owner = QPointer<QWidget>(owner), owned = owner != nullptr] {
        if (*read && (owner || !owned))
            open(path, **read, owner);
    };
    const bool inTime = m_executor.run(m_calls, std::move(call));
    // False means the read ended in time and found nothing. A late read counts as true, since its
    // outcome is not known yet.
    return !inTime || read->has_value();
}

void PropertySheets::open(const QString& path, const VolumeProperties& read, QWidget* owner) {
    const PropertySheetServices& s = m_services;
    auto* sheet =
        new PropertiesSheet(s.files, s.fileProperties, s.ui, m_jobs,
                            propertiesFacts(s.clock, s.registry, s.ui, path, read), owner);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    // Drops the pointers of deleted sheets, so the list does not grow with each request.
    std::erase_if(m_sheets, [](const QPointer<PropertiesSheet>& s) { return s.isNull(); });
    m_sheets.emplace_back(sheet);
    sheet->show();
}

std::vector<PropertiesSheet*> PropertySheets::openSheets() const {
    std::vector<PropertiesSheet*> open;
    for (const QPointer<PropertiesSheet>& sheet : m_sheets)
        if (sheet && sheet->isVisible())
            open.push_back(sheet.data());
    return open;
}

} // namespace tq
