/*
 * Indexes the installed desktop entries when a MimeAssociations is built, then answers from that
 * index which applications open a MIME type. The constructor's scan fills two maps, id to file and
 * type to ids, which are not refreshed later; handlers() rereads the mimeapps.list files on each
 * call, merges them with the scanned owners and keeps only ids the first map gives a file for. The
 * free functions sit on top: one finds a native file's type and asks handlers() about it and its
 * broader types, the other turns an entry's Exec value into an argument list.
 */
#include "platform/linux/MimeAssociations.h"

#include "platform/NativeNames.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMimeDatabase>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

namespace tq::platform {

namespace {

// Consumes each backslash together with the character after it in one pass, so two backslashes
// followed by "s" give a backslash and an "s", not a backslash and a space. A lone backslash at
// the end is kept.
QString unescapeValue(QStringView value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's':
            out += u' ';
            break;
        case 'n':
            out += u'\n';
            break;
        case 't':
            out += u'\t';
            break;
        case 'r':
            out += u'\r';
            break;
        case '\\':
            out += u'\\';
            break;
        default: // kept for the Exec key's own quoting ("\"" inside quotes)
            out += u'\\';
            out += next;
        }
    }
    return out;
}

// Reads at most 1 MiB. A file that cannot be opened gives an empty array, which readIniGroups
// turns into no groups, so a missing list acts like an empty one.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(1 << 20) : QByteArray();
}

QStringList idList(const QString& value) {
    QStringList ids;
    for (const QString& id : value.split(u';', Qt::SkipEmptyParts))
        if (!id.trimmed().isEmpty())
            ids << id.trimmed();
    return ids;
}

// Relative paths are dropped. The fallback applies when nothing absolute is left, not just when
// the variable is unset.
QStringList envDirs(const char* name, const QString& fallback) {
    QStringList dirs;
    for (const QString& dir : qEnvironmentVariable(name).split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir))
            dirs << dir;
    return dirs.isEmpty() ? fallback.split(u':') : dirs;
}

// An unset variable reads as an empty string, which is not absolute, so it takes the fallback too.
// The fallback is glued to the home path and must start with '/'.
QString homeDir(const char* name, const QString& fallback) {
    const QString dir = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(dir) ? dir : QDir::homePath() + fallback;
}

} // namespace

IniGroups readIniGroups(const QByteArray& text) {
    IniGroups groups;
    QString group;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        // Skips lines without '=' and lines with nothing before it.
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        if (key.contains(u'['))
            continue; // a localised value
        // The first of duplicate keys wins, and a group that appears twice is merged. Trimming
        // comes before unescaping, so a leading space written as \s survives.
        groups[group].try_emplace(key, unescapeValue(QStringView(line).mid(equals + 1).trimmed()));
    }
    return groups;
}

MimeAssociations::MimeAssociations(QStringList configDirs, QStringList dataDirs,
                                   QStringList desktops)
    : m_configDirs(std::move(configDirs)), m_dataDirs(std::move(dataDirs)),
      m_desktops(std::move(desktops)) {
    scanApplications();
}

MimeAssociations MimeAssociations::forSession() {
    QStringList config{homeDir("XDG_CONFIG_HOME", QStringLiteral("/.config"))};
    // The user's own folder goes first because both the scan and the list files let earlier
    // folders take precedence.
    config += envDirs("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    QStringList data{homeDir("XDG_DATA_HOME", QStringLiteral("/.local/share"))};
    data += envDirs("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
    // Lower case because listFiles() builds file names from these: "GNOME" leads to
    // "gnome-mimeapps.list".
    QStringList desktops;
    for (const QString& name :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        desktops << name.toLower();
    return MimeAssociations(config, data, desktops);
}

void MimeAssociations::scanApplications() {
    for (const QString& dataDir : m_dataDirs) {
        const QString root = dataDir + QStringLiteral("/applications");
        QDirIterator it(root, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            const QString path = it.next();
            // The id is the path below the applications folder with '-' for '/':
            // "kde/viewer.desktop" becomes "kde-viewer.desktop".
            const QString id = path.mid(root.size() + 1).replace(u'/', u'-');
            if (m_files.contains(id))
                continue; // an earlier folder's entry hides this one
            const auto groups = readIniGroups(readFile(path));
            const auto group = groups.find(QStringLiteral("Desktop Entry"));
            const auto is = [&](const char* key, const char* want) {
                const auto it = group->second.find(QLatin1String(key));
                return it != group->second.end() && it->second == QLatin1String(want);
            };
            // The test for a missing group must stay first: `is` and the Exec check dereference
            // `group`.
            const bool usable = group != groups.end() && is("Type", "Application") &&
                                !is("Hidden", "true") &&
                                group->second.count(QStringLiteral("Exec"));
            // An entry that cannot run (a hidden one counts as deleted) still hides the same
            // id in the folders after it.
            m_files.insert(id, usable ? path : QString());
            if (!usable)
                continue;
            // Types are stored in lower case to match the lookup in handlers(). A type named twice
            // lists the id twice here, and handlers() drops the repeat.
            const auto types = group->second.find(QStringLiteral("MimeType"));
            if (types != group->second.end())
                for (const QString& type : idList(types->second))
                    m_typeOwners[type.toLower()] << id;
        }
    }
}

// Most preferred first: within a folder the desktop-specific lists precede the general one, and
// all configuration folders precede the data folders. handlers() relies on this order for both
// preference and removals.
QStringList MimeAssociations::listFiles() const {
    QStringList files;
    const auto add = [&](const QString& dir) {
        for (const QString& desktop : m_desktops)
            files << dir + u'/' + desktop + QStringLiteral("-mimeapps.list");
        files << dir + QStringLiteral("/mimeapps.list");
    };
    for (const QString& dir : m_configDirs)
        add(dir);
    for (const QString& dir : m_dataDirs)
        add(dir + QStringLiteral("/applications"));
    return files;
}

// Empty for an unknown id and also for one recorded as unusable, so callers need not tell them
// apart.
QString MimeAssociations::desktopFile(const QString& id) const {
    return m_files.value(id);
}

std::map<QString, QString> MimeAssociations::entry(const QString& id) const {
    const QString path = desktopFile(id);
    if (path.isEmpty())
        return {};
    // Read again from disk, as the scan keeps only paths and types. Should the file have gone
    // since, operator[] creates an empty group and the result is an empty map; that is why
    // `groups` is not const.
    auto groups = readIniGroups(readFile(path));
    return groups[QStringLiteral("Desktop Entry")];
}

// Works in two stages: it first collects defaults, additions and removals from all the list files,
// then filters them into one list without duplicates, where the first mention of an id fixes its
// rank.
QStringList MimeAssociations::handlers(const QString& mimeType) const {
    const QString type = mimeType.toLower();
    QStringList defaults, added;
    std::set<QString> removed;
    for (const QString& file : listFiles()) {
        const IniGroups groups = readIniGroups(readFile(file));
        // Keys are compared in lower case, and the first matching key in the group supplies the
        // list.
        const auto values = [&](const char* group) {
            const auto g = groups.find(QLatin1String(group));
            if (g == groups.end())
                return QStringList();
            for (const auto& [key, value] : g->second)
                if (key.toLower() == type)
                    return idList(value);
            return QStringList();
        };
        defaults += values("Default Applications");
        // At this point `removed` holds only what more preferred files removed, so reading the
        // additions before this file's removals lets an id that is both added and removed here
        // stay added.
        for (const QString& id : values("Added Associations"))
            if (!removed.count(id))
                added << id;
        // A removal holds for this file's and the less preferred files' associations.
        for (const QString& id : values("Removed Associations"))
            removed.insert(id);
    }
    QStringList result;
    // `removable` is true just for the scanned owners. Defaults are taken whatever the removals
    // say, and additions were already checked against them file by file, so testing those again
    // would let a less preferred file's removal cancel a more preferred file's addition.
    const auto take = [&](const QString& id, bool removable) {
        if (!desktopFile(id).isEmpty() && !result.contains(id) && !(removable && removed.count(id)))
            result << id;
    };
    for (const QString& id : defaults)
        take(id, false);
    for (const QString& id : added)
        take(id, false);
    for (const QString& id : m_typeOwners.value(type))
        take(id, true);
    return result;
}

bool someApplicationOpens(const MimeAssociations& mime, const std::string& file) {
    QByteArray head(512, '\0');
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        // A failed read, as on a folder, counts as zero bytes, and the type then rests on the name
        // alone.
        const ssize_t n = ::read(fd, head.data(), size_t(head.size()));
        head.truncate(n > 0 ? qsizetype(n) : 0);
        ::close(fd);
    } else {
        head.clear();
    }
    const size_t slash = file.find_last_of('/');
    const QString name =
        decodeName(slash == std::string::npos ? std::string_view(file)
                                              : std::string_view(file).substr(slash + 1));
    // stat follows symbolic links, so a link to a folder is treated as a folder.
    struct stat st {};
    const bool folder = ::stat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    const QMimeDatabase db;
    const QMimeType type = folder ? db.mimeTypeForName(QStringLiteral("inode/directory"))
                                  : db.mimeTypeForFileNameAndData(name, head);
    // The exact type comes first, then its ancestors, so an application registered only for a
    // broader type still counts.
    QStringList types{type.name()};
    types += type.allAncestors();
    if (!folder) {
        if (type.inherits(QStringLiteral("text/plain")))
            types << QStringLiteral("text/plain");
        types << QStringLiteral("application/octet-stream");
    }
    for (const QString& each : types)
        if (!mime.handlers(each).isEmpty())
            return true;
    return false;
}

// Splits first and expands field codes afterwards, so a replaced value never breaks into several
// arguments: with the name "Text Editor", --title=%c stays the single argument "--title=Text
// Editor". `exec` must already have the file format's escapes undone, as entry() returns it; the
// backslashes handled here are the second layer, that of the quoting.
std::vector<std::string> execArguments(const QString& exec, const std::map<QString, QString>& entry,
                                       const QString& desktopFile) {
    const auto value = [&](const char* key) {
        const auto it = entry.find(QLatin1String(key));
        return it == entry.end() ? QString() : it->second;
    };
    // Split into words: spaces separate outside double quotes; inside them a backslash keeps the
    // next character.
    std::vector<QString> words;
    // Runs parallel to `words`: true when some part of the word was in quotes, which turns off
    // field codes for the whole word.
    std::vector<bool> quoted;
    QString word;
    bool inQuotes = false, started = false, wasQuoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuotes) {
            if (c == u'\\' && i + 1 < exec.size()) {
                word += exec[++i];
            } else if (c == u'"') {
                inQuotes = false;
            } else {
                word += c;
            }
        } else if (c == u'"') {
            // Setting `started` at the quote itself makes "" an empty argument instead of nothing.
            inQuotes = started = wasQuoted = true;
        } else if (c == u' ' || c == u'\t') {
            if (started) {
                words.push_back(word);
                quoted.push_back(wasQuoted);
            }
            word.clear();
            started = wasQuoted = false;
        } else {
            word += c;
            started = true;
        }
    }
    // An unclosed quote makes the whole value unusable, so no partial command is returned.
    if (inQuotes)
        return {};
    if (started) {
        words.push_back(word);
        quoted.push_back(wasQuoted);
    }

    std::vector<std::string> arguments;
    for (size_t w = 0; w < words.size(); ++w) {
        const QString& text = words[w];
        if (!quoted[w] && text == u"%i") {
            // Without an icon, "--icon" is left out as well, so it cannot swallow the next
            // argument.
            if (!value("Icon").isEmpty()) {
                arguments.push_back("--icon");
                arguments.push_back(encodeName(value("Icon")));
            }
            continue;
        }
        if (!quoted[w] && text.size() == 2 && text[0] == u'%' &&
            QStringLiteral("fFuUdDnNvm").contains(text[1]))
            continue; // a file or URL list: none is given
        QString out;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // Copied as they stand: ordinary characters, a '%' that ends the word, and everything
            // in a quoted word.
            if (text[i] != u'%' || i + 1 == text.size() || quoted[w]) {
                out += text[i];
                continue;
            }
            const QChar code = text[++i];
            if (code == u'%')
                out += u'%';
            else if (code == u'c')
                out += value("Name");
            else if (code == u'k')
                out += desktopFile;
            // any other code stands for nothing here
        }
        arguments.push_back(encodeName(out));
    }
    return arguments;
}

} // namespace tq::platform
