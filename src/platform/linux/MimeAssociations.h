#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tq::platform {

// The groups of a desktop entry or mimeapps.list file: group -> key -> value, with the
// format's escapes (\s \n \t \r \\) undone; comments, blank lines and localised keys skipped.
using IniGroups = std::map<QString, std::map<QString, QString>>;
IniGroups readIniGroups(const QByteArray& text);

// The desktop's applications and which open which MIME type, after the freedesktop
// "Association between MIME types and applications" and "Desktop Entry" rules.
class MimeAssociations {
public:
    // `configDirs`: $XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS; `dataDirs`: $XDG_DATA_HOME, then
    // $XDG_DATA_DIRS; `desktops`: $XDG_CURRENT_DESKTOP's names, lower case.
    MimeAssociations(QStringList configDirs, QStringList dataDirs, QStringList desktops);
    // The folders of the running session, with the freedesktop defaults.
    static MimeAssociations forSession();

    // The desktop file ids that open `mimeType`, the preferred first: the defaults of the
    // mimeapps.list files in their order, then their added associations, then every installed
    // application that names the type, less the associations the lists remove. Only installed,
    // not hidden applications count.
    QStringList handlers(const QString& mimeType) const;
    // The desktop file of an installed application id ("org.gnome.gedit.desktop"), or empty.
    QString desktopFile(const QString& id) const;
    // The entry's keys ("Exec", "Categories", ...) of an installed application id.
    std::map<QString, QString> entry(const QString& id) const;

private:
    void scanApplications();
    QStringList listFiles() const;

    QStringList m_configDirs;
    QStringList m_dataDirs;
    QStringList m_desktops;
    QHash<QString, QString> m_files;          // id -> desktop file, the first data dir winning
    QHash<QString, QStringList> m_typeOwners; // MIME type -> ids naming it, in scan order
};

// Whether some installed application of `mime` opens the native file `file`: one that opens its
// MIME type (from its name and first bytes, as the desktop's opener finds it) or a type it is a
// kind of (text/plain for every text, application/octet-stream for every file).
bool someApplicationOpens(const MimeAssociations& mime, const std::string& file);

// The argument list of a desktop entry's Exec value started without files: quoting undone,
// field codes dropped ("%i" gives "--icon" and the icon, "%c" the name, "%k" the file), "%%"
// a percent sign. Empty when the value cannot be split.
std::vector<std::string> execArguments(const QString& exec, const std::map<QString, QString>& entry,
                                       const QString& desktopFile);

} // namespace tq::platform
