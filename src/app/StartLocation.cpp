/*
 * Turns a place given as a native path or a file: URL into a path on the drives, then into a
 * folder and, for a file, the name to select. locationPath() works on native bytes until the drive
 * map's toVirtual() makes the final path, so names that are not valid text are not altered on the
 * way. folderTarget() is the step that stats the place, which is why ShowInFolder runs it as
 * executor work; locationTarget() runs both in a row.
 */
#include "app/StartLocation.h"

#include "common/Helpers.h"
#include "platform/Drives.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/NativeNames.h"
#include "platform/System.h"

#include <QRegularExpression>

#include <string>
#include <vector>

namespace tq {

namespace {

std::string toBytes(QStringView text) {
    return platform::encodeName(text);
}

// The native bytes a file:// URL names, or nullopt when it is not a local file URL. The
// authority may be empty, "localhost" or `machine` (this computer's name); query and fragment
// are dropped.
std::optional<std::string> fileUrlBytes(const QString& url, const QString& machine) {
    if (!url.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return std::nullopt;
    QString rest = url.mid(5);
    // Cut before decoding, so an escaped mark stays in the name: "/a%23b#c" becomes "/a%23b" here
    // and "/a#b" below.
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest[i] == u'?' || rest[i] == u'#') {
            rest.truncate(i);
            break;
        }
    }
    if (rest.startsWith(QLatin1String("//"))) {
        rest.remove(0, 2);
        const qsizetype slash = rest.indexOf(u'/');
        const QString host = slash < 0 ? rest : rest.left(slash);
        if (!host.isEmpty() && host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0 &&
            host.compare(machine, Qt::CaseInsensitive) != 0)
            return std::nullopt;
        rest = slash < 0 ? QString() : rest.mid(slash);
    }
    if (!rest.startsWith(u'/'))
        return std::nullopt;
    const std::string encoded = toBytes(rest);
    // Decoded as bytes, not text: "%FF" becomes the single byte 0xFF.
    const QByteArray bytes =
        QByteArray::fromPercentEncoding(QByteArray(encoded.data(), qsizetype(encoded.size())));
    return bytes.toStdString();
}

// An absolute native path with empty, "." and ".." components resolved by name.
std::string cleanNative(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    // "/a//b/../c/" gives "/a/c", and ".." at the root is dropped. Links are not followed, so
    // "/link/.." is "/" wherever the link leads.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos)
            slash = path.size();
        const std::string part = path.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string clean;
    for (const std::string& part : parts)
        clean += "/" + part;
    return clean.empty() ? std::string("/") : clean;
}

} // namespace

std::optional<QString> locationPath(platform::System& system, platform::Drives& drives,
                                    platform::Files& files, const QString& location) {
    if (location.isEmpty())
        return std::nullopt;
    std::string native;
    static const QRegularExpression otherUrl(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    if (!location.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) &&
        otherUrl.match(location).hasMatch())
        return std::nullopt; // http://, smb://, ...: no local place
    if (location.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const auto bytes = fileUrlBytes(location, system.computerName());
        if (!bytes)
            return std::nullopt;
        native = *bytes;
    } else {
        native = toBytes(location);
        if (native.front() != '/') {
            // Relative to the process's current directory, as a shell would take it.
            const auto map = drives.map();
            try {
                // The current directory is a drive path, so it is mapped to a native one first.
                // From "/home/u", "../x" becomes "/home/u/../x" and is cleaned to "/home/x" below.
                native = map->toNative(files.currentDirectory()) + "/" + native;
            } catch (const platform::Failure&) {
                return std::nullopt;
            }
        }
    }
    // "%00" in a URL decodes to a zero byte, at which a C path would end and name another place.
    if (native.find('\0') != std::string::npos)
        return std::nullopt;
    return drives.map()->toVirtual(cleanNative(native));
}

FolderTarget folderTarget(platform::Files& files, const QString& path) {
    bool isFolder = true;
    // When stat fails, isFolder keeps its true, so a place that cannot be examined is returned as
    // a folder.
    try {
        isFolder = files.stat(path).isFolder();
    } catch (const platform::Failure&) {
    }
    const qsizetype slash = path.lastIndexOf(u'\\');
    if (isFolder || slash < 0 || path.endsWith(u'\\'))
        return {AddBackslash(path), QString()};
    // "C:\docs\a.txt" gives "C:\docs\" and "a.txt". An empty name means the folder itself, which
    // ShowInFolder relies on to choose the properties command.
    return {path.left(slash + 1), path.mid(slash + 1)};
}

std::optional<FolderTarget> locationTarget(platform::System& system, platform::Drives& drives,
                                           platform::Files& files, const QString& location) {
    const auto path = locationPath(system, drives, files, location);
    if (!path)
        return std::nullopt;
    return folderTarget(files, *path);
}

} // namespace tq
