#include "platform/Clipboard.h"

#include "platform/DragSource.h"
#include "platform/DriveMap.h"

#include <QMimeData>

namespace tq::platform {

namespace {

const QString UriList = QStringLiteral("text/uri-list");
const QString GnomeFiles = QStringLiteral("x-special/gnome-copied-files");
const QString KdeCut = QStringLiteral("application/x-kde-cutselection");
const QString PlainText = QStringLiteral("text/plain");
const QByteArray NautilusHeader = "x-special/nautilus-clipboard";

// The native path of a "file:" URL of this machine, its percent escapes turned back into the
// bytes they stand for; nullopt for any other address. QUrl is not used: it would decode the
// path as UTF-8 and lose the bytes of a name that is not.
std::optional<std::string> nativeOfUrl(QByteArray url) {
    url = url.trimmed();
    if (!url.startsWith("file:"))
        return std::nullopt;
    QByteArray rest = url.mid(5);
    if (rest.startsWith("//")) {
        const qsizetype slash = rest.indexOf('/', 2);
        if (slash < 0)
            return std::nullopt;
        const QByteArray host = rest.mid(2, slash - 2);
        if (!host.isEmpty() && host != "localhost")
            return std::nullopt;
        rest = rest.mid(slash);
    }
    if (!rest.startsWith('/'))
        return std::nullopt;
    std::string path = QByteArray::fromPercentEncoding(rest).toStdString();
    // A folder's URL may end in "/": the folder is named without it.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

void addUrls(NativeFileList& files, const QList<QByteArray>& lines) {
    for (const QByteArray& line : lines) {
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        if (std::optional<std::string> path = nativeOfUrl(line))
            files.paths.push_back(std::move(*path));
    }
}

// "copy" or "cut" on the first line, one URL on each line after.
NativeFileList gnomeList(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    NativeFileList files;
    files.cut = !lines.isEmpty() && lines.front().trimmed() == "cut";
    if (!lines.isEmpty())
        lines.removeFirst();
    addUrls(files, lines);
    return files;
}

} // namespace

QMimeData* fileClipboardData(const NativeFileList& files) {
    QByteArray uris;
    QByteArray gnome = files.cut ? "cut" : "copy";
    QByteArray text;
    for (const std::string& path : files.paths) {
        const QByteArray url = fileUrlOfNative(path);
        uris += url + "\r\n";
        gnome += '\n' + url;
        if (!text.isEmpty())
            text += '\n';
        text += QByteArray::fromStdString(path);
    }
    auto* data = new QMimeData;
    data->setData(UriList, uris);
    data->setData(GnomeFiles, gnome);
    if (files.cut)
        data->setData(KdeCut, "1");
    data->setData(PlainText, text);
    return data;
}

std::optional<NativeFileList> nativeFilesOf(const QMimeData& data) {
    NativeFileList files;
    const QByteArray plain = data.data(PlainText);
    if (data.hasFormat(GnomeFiles)) {
        files = gnomeList(data.data(GnomeFiles));
    } else if (plain.startsWith(NautilusHeader + '\n')) {
        files = gnomeList(plain.mid(NautilusHeader.size() + 1));
    } else if (data.hasFormat(UriList)) {
        addUrls(files, data.data(UriList).split('\n'));
        files.cut = data.data(KdeCut).startsWith('1');
    }
    if (files.paths.empty())
        return std::nullopt;
    return files;
}

std::optional<FileList> filesOf(const QMimeData& data, const DriveMap& map) {
    const std::optional<NativeFileList> native = nativeFilesOf(data);
    if (!native)
        return std::nullopt;
    FileList files;
    files.cut = native->cut;
    for (const std::string& path : native->paths)
        if (std::optional<QString> program = map.toVirtual(path))
            files.paths << *program;
    if (files.paths.isEmpty())
        return std::nullopt;
    return files;
}

} // namespace tq::platform
