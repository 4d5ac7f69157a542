/*
 * Looks up where an item in the trash came from and when it was deleted. The answer is empty when
 * the path has no native form, is no trash item, has no record, or came from a place the drive map
 * cannot name.
 */
#include "platform/Failure.h"
#include "platform/linux/FreedesktopTrash.h"
#include "platform/linux/PosixFiles.h"

#include <unistd.h>

namespace tq::platform {

std::optional<BinRecord> PosixFiles::binRecord(const QString& item) {
    // Holding the map keeps the reference `files` valid.
    const std::shared_ptr<const DriveMap> map = m_drives.map();
    const std::string& files = map->recycledFolder();
    std::string native;
    try {
        native = map->toNative(item);
    } catch (const Failure&) {
        return std::nullopt;
    }
    FreedesktopTrash::Config config;
    // The trash is the parent of its files folder: "/h/Trash/files" gives "/h/Trash".
    config.homeTrash = files.substr(0, files.find_last_of('/'));
    config.uid = ::getuid();
    const FreedesktopTrash trash(std::move(config));
    std::string trashDir, name;
    if (files.empty() || !trash.isTrashItem(native, &trashDir, &name))
        return std::nullopt;
    const std::optional<FreedesktopTrash::Record> record = trash.record(trashDir, name);
    if (!record)
        return std::nullopt;
    const std::optional<QString> original = map->toVirtual(record->originalPath);
    if (!original)
        return std::nullopt;
    return BinRecord{*original, record->deleted};
}

} // namespace tq::platform
