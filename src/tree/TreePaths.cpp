#include "tree/TreePaths.h"

#include "platform/Failure.h"
#include "platform/Files.h"

namespace tq {

QString BuildFullPath(const QString& text) {
    // The drive node's text puts the letter directly before the first colon, whatever the label.
    const qsizetype colon = text.indexOf(u':');
    if (colon < 1)
        return QString();
    const QStringView rest = QStringView(text).mid(colon - 1);
    const qsizetype slash = rest.indexOf(u'\\');
    QString result = rest.left(2).toString();
    if (slash >= 0)
        result += rest.mid(slash);
    return result + u'\\';
}

bool isZipName(const QString& name) {
    return name.endsWith(u".zip", Qt::CaseInsensitive);
}

bool isArchiveFile(const platform::FileEntry& entry) {
    // The platform marks regular files, and only them, with the Archive attribute.
    return (entry.attributes & platform::attr::Archive) && !entry.isFolder() &&
           isZipName(entry.name);
}

bool hasSubDirectory(platform::Files& files, const QString& path) {
    std::unique_ptr<platform::FileFinder> finder;
    try {
        finder = files.findFirst(path, platform::FindDetail::NamesAndKinds);
    } catch (const platform::Failure&) {
        return false; // no medium, no access, gone: nothing to expand
    }
    platform::FileEntry entry;
    while (finder->next(entry)) {
        if (entry.name.isEmpty())
            break;
        if (entry.name.startsWith(u'.'))
            continue;
        if (entry.isFolder() || isArchiveFile(entry))
            return true;
    }
    return false;
}

} // namespace tq
