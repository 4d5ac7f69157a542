/*
 * Turns what a volume says of a path into the texts, flags and icon name a properties sheet shows.
 * The work has two stages: readVolumeProperties asks the volume for the facts and the bin's count,
 * then propertiesFacts adds the names, types and dates that come from the clock, the registry and
 * the locale. The first stage's result is handed whole to the second, which makes no file calls
 * itself. The small text formatters also serve the sheet while it counts a folder.
 */
#include "commands/PropertiesFacts.h"

#include "common/FileTypes.h"
#include "common/LocaleFormats.h"
#include "drive/CDriveInfo.h"
#include "platform/Files.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QLocale>

#include <tuple>

namespace tq {

namespace {

// "C:\Data\notes.txt" -> ("C:\Data", "notes.txt"); "C:\Data\" -> ("C:", "Data");
// "C:\" -> ("", "C:\").
std::pair<QString, QString> splitPath(const QString& path) {
    // Trailing backslashes go first, so that "C:\Data\" and "C:\Data" split alike. The length
    // limit leaves "C:\" whole.
    QString trimmed = path;
    while (trimmed.endsWith(u'\\') && trimmed.size() > 3)
        trimmed.chop(1);
    // A drive root has no folder above it: "C:" and "C:\" both give an empty folder and the name
    // "C:\".
    if (trimmed.size() <= 3 && trimmed.size() >= 2 && trimmed[1] == u':')
        return {QString(), trimmed.size() == 2 ? trimmed + u'\\' : trimmed};
    const qsizetype cut = trimmed.lastIndexOf(u'\\');
    if (cut < 0)
        return {QString(), trimmed};
    QString folder = trimmed.left(cut);
    // The cut takes the backslash with it, so a file or folder directly under a root gets it back:
    // "C:\Data" gives "C:\" and "Data".
    if (folder.size() == 2 && folder[1] == u':')
        folder += u'\\';
    return {folder, trimmed.mid(cut + 1)};
}

// The registry value counts as a MIME type if it holds a slash, and icon themes name such icons
// with a dash: "text/plain" becomes "text-plain". No extension, no value or a value without a
// slash gives the generic text icon.
QString iconNameOfType(platform::Registry& registry, const QString& ext) {
    if (!ext.isEmpty()) {
        const std::optional<QString> mime = registry.value(platform::Hive::ClassesRoot, u'.' + ext);
        if (mime && mime->contains(u'/'))
            return QString(*mime).replace(u'/', u'-');
    }
    return QStringLiteral("text-x-generic");
}

} // namespace

QString sizeText(int64_t bytes) {
    return CDriveInfo::FormatSize(static_cast<long double>(bytes), bytes >= 1024);
}

// The singular is for exactly 1, so zero takes the plural: "0 Files, 1 Folder".
QString contentsText(int64_t files, int64_t folders) {
    const QLocale locale;
    return locale.toString(static_cast<qlonglong>(files)) +
           (files == 1 ? QCoreApplication::translate("PropertiesFacts", " File, ")
                       : QCoreApplication::translate("PropertiesFacts", " Files, ")) +
           locale.toString(static_cast<qlonglong>(folders)) +
           (folders == 1 ? QCoreApplication::translate("PropertiesFacts", " Folder")
                         : QCoreApplication::translate("PropertiesFacts", " Folders"));
}

QString dateTimeText(platform::Clock& clock, int64_t utcSecs) {
    static const LocaleFormats formats;
    QDate date;
    QTime time;
    LocaleFormats::toLocal(clock, utcSecs, date, time);
    return formats.longDate(date) + QStringLiteral(", ") + formats.longTime(time);
}

VolumeProperties readVolumeProperties(platform::FileProperties& properties, platform::Files& files,
                                      const QString& path) {
    VolumeProperties read;
    // A path that names nothing throws here, before the bin is listed.
    read.facts = properties.facts(path);
    if (platform::DriveMap::isRecycledFolder(path)) {
        auto finder = files.findFirst(path, platform::FindDetail::NamesAndKinds);
        platform::FileEntry entry;
        while (finder->next(entry))
            ++read.binItems;
    }
    return read;
}

PropertiesFacts propertiesFacts(platform::Clock& clock, platform::Registry& registry,
                                platform::Ui& ui, const QString& path,
                                const VolumeProperties& read) {
    const platform::FileFacts& facts = read.facts;
    PropertiesFacts f;
    f.path = path;
    std::tie(f.location, f.name) = splitPath(path);
    f.isFolder = facts.attributes & platform::attr::Directory;
    f.isRecycleBin = platform::DriveMap::isRecycledFolder(path);
    f.size = facts.size;
    f.modified = dateTimeText(clock, facts.modifiedSecs);
    f.accessed = dateTimeText(clock, facts.accessedSecs);
    // Without a birth time the text stays empty, which the sheet shows as "(not kept)".
    if (facts.createdSecs)
        f.created = dateTimeText(clock, *facts.createdSecs);
    f.readOnly = facts.readOnly;
    f.hidden = facts.attributes & platform::attr::Hidden;
    f.archive = facts.attributes & platform::attr::Archive;
    f.owner = facts.owner;
    f.group = facts.group;
    f.permissions = facts.permissions;

    // The bin is tested before the folder case, as its path can be a directory too and would be
    // typed "File Folder". The name from splitPath is replaced, but the location stays.
    if (f.isRecycleBin) {
        f.name = QCoreApplication::translate("PropertiesFacts", "Recycle Bin");
        f.typeName = QCoreApplication::translate("PropertiesFacts", "System Folder");
        f.iconName = QStringLiteral("user-trash");
        f.binItems = read.binItems;
    } else if (f.isFolder) {
        f.typeName = f.location.isEmpty()
                         ? QCoreApplication::translate("PropertiesFacts", "Local Disk")
                         : QCoreApplication::translate("PropertiesFacts", "File Folder");
        f.iconName =
            f.location.isEmpty() ? QStringLiteral("drive-harddisk") : QStringLiteral("folder");
    } else {
        const QString ext = GetExt(f.name);
        f.typeName = GetFileType(registry, ui, ext).trimmed();
        f.iconName = iconNameOfType(registry, ext);
    }
    return f;
}

} // namespace tq
