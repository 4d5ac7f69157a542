#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

class QMimeData;

namespace tq::platform {

class DriveMap;

// Files handed from one program to another through the clipboard or a drop: program paths, and
// whether they were cut (to be moved, not copied, where they are pasted).
struct FileList {
    QStringList paths;
    bool cut = false;

    bool operator==(const FileList&) const = default;
};

// The desktop clipboard, as far as files go. Every file manager of the desktop reads and
// writes the same formats, so files copied here paste there and the other way round.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Puts `files` on the clipboard in place of what it held.
    virtual void setFiles(const FileList& files) = 0;
    // The files the clipboard holds, put there by this program or another; nullopt when it
    // holds none (nothing, a text, a picture, only addresses that are not local files).
    virtual std::optional<FileList> files() = 0;
    // Empties the clipboard.
    virtual void clear() = 0;
};

// The same files as native paths.
struct NativeFileList {
    std::vector<std::string> paths;
    bool cut = false;
};

// The clipboard data of files: "text/uri-list" (one URL per line, CR LF ended),
// "x-special/gnome-copied-files" ("copy" or "cut", then one URL per line), for a cut the marker
// "application/x-kde-cutselection" ("1"), and the paths as plain text for editors. The caller
// owns the result.
QMimeData* fileClipboardData(const NativeFileList& files);

// The local files a clipboard's or a drop's data names, in its order: from
// "x-special/gnome-copied-files", else the plain text form newer GNOME programs write
// ("x-special/nautilus-clipboard", then as the former), else "text/uri-list" with the KDE cut
// marker. Lines that are empty, comments or not "file:" URLs of this machine are passed over;
// nullopt when no file is left.
std::optional<NativeFileList> nativeFilesOf(const QMimeData& data);

// As nativeFilesOf, each path turned into the program's path through `map`; files no drive
// holds are passed over.
std::optional<FileList> filesOf(const QMimeData& data, const DriveMap& map);

} // namespace tq::platform
