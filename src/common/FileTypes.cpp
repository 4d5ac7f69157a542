#include "common/FileTypes.h"

#include "common/ErrorReporting.h"
#include "common/Helpers.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <optional>

namespace tq {

namespace {

// The registry's answer for `key`, or none when it has none or fails to answer.
std::optional<QString> quietValue(platform::Registry& registry, const QString& key) {
    try {
        return registry.value(platform::Hive::ClassesRoot, key);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

QString GetExt(const QString& name) {
    const qsizetype p = name.lastIndexOf(u'.'); // 0-based; the rule counts from 1
    // For "a.gz" p is 1 and 2 < 3 holds; for "x.c" 2 < 2 fails. A leading point counts as well, so
    // ".bashrc" gives "bashrc".
    if (p >= 0 && p + 1 < name.size() - 1)
        return name.mid(p + 1).toLower();
    return QString();
}

void PrefetchFileTypes(platform::Registry& registry, const QStringList& exts) {
    for (const QString& ext : exts) {
        if (ext.isEmpty())
            continue;
        const std::optional<QString> className = quietValue(registry, u'.' + ext);
        if (!className)
            continue;
        // The same cut and StripNull as in GetFileType; a different result here would ask for
        // another key.
        const QString cls = StripNull(className->left(260));
        if (!cls.isEmpty())
            quietValue(registry, cls);
    }
}

QString GetFileType(platform::Registry& registry, platform::Ui& ui, const QString& ext) {
    using platform::Hive;
    QString description;
    if (!ext.isEmpty()) {
        Steps step(ui, QStringLiteral("frmFileManager.GetFileType"));
        std::optional<QString> className;
        step([&] { className = registry.value(Hive::ClassesRoot, u'.' + ext); });
        if (className) {
            const QString cls = StripNull(className->left(260));
            if (!cls.isEmpty()) {
                std::optional<QString> text;
                step([&] { text = registry.value(Hive::ClassesRoot, cls); });
                // The description buffer holds 80 bytes: a longer value reads as none.
                if (text && text->toLocal8Bit().size() < 80)
                    description = StripNull(*text);
            }
        }
    }
    if (!description.isEmpty())
        return description;
    // A name without extension is just a file: " File" in English, "Datei" in German.
    if (ext.isEmpty())
        return QCoreApplication::translate("FileTypes", " File");
    return QCoreApplication::translate("FileTypes", "%1 File").arg(ext.toUpper());
}

} // namespace tq
