#pragma once

#include <QString>

namespace tq {

// Where the window is: what the file list shows. A folder, an archive (with a path inside it),
// or one of the shell's places. Its path is the program's path (`C:\Data\`); the platform turns
// it into native bytes when it is used, since the drive map may change meanwhile (a stick
// plugged in), so a Location holds no native path of its own.
class Location {
public:
    enum class Kind {
        None,         // nothing shown yet
        Folder,       // a folder's files
        Archive,      // a zip archive's entries
        RecycleBin,   // the bin's folder, "C:\RECYCLED\", named "Recycle Bin"
        Desktop,      // the current drive's root, named "Desktop"
        MyComputer,   // the list keeps what it shows
        ControlPanel, // an empty list with a Name column
        Printers,     // as Control Panel
    };

    Location() = default;

    // A folder: `path` with its trailing backslash.
    static Location folder(const QString& path);
    // An archive file (its own path, no trailing backslash) and the folder shown inside it.
    static Location archive(const QString& file, const QString& inner = QString());
    // The place the program's path names: a folder when it ends in "\", else an archive.
    static Location ofPath(const QString& path);
    static Location recycleBin();
    // The desktop over the drive root it lists ("C:\").
    static Location desktop(const QString& root);
    // My Computer, Control Panel or Printers. They list no folder of their own: `folder` is the
    // one commands still act in (the one shown before).
    static Location place(Kind kind, const QString& folder);

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == Kind::None; }
    bool isArchive() const { return m_kind == Kind::Archive; }
    // Whether going there lists files (a folder or an archive), so it is a place to come back
    // to with "back" and "forward".
    bool lists() const;

    // The folder commands act in, with its trailing backslash, or the archive file's path.
    const QString& path() const { return m_path; }
    // The folder inside an archive ("" for its top, else with a trailing backslash).
    const QString& innerPath() const { return m_inner; }
    // What the caption names after its prefix: the path, or the place's name.
    QString captionText() const;

    // The same place: kind, path and inner path, the paths without regard to case.
    bool sameAs(const Location& other) const;

private:
    Location(Kind kind, QString path, QString inner = QString());

    Kind m_kind = Kind::None;
    QString m_path;
    QString m_inner;
};

} // namespace tq
