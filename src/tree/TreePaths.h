#pragma once

#include <QString>

namespace tq {

namespace platform {
class Files;
struct FileEntry;
}

// The folder path of a node's full path in the tree, with a trailing backslash: the drive letter
// is the character before the first ":" and the rest is what follows the drive node's text.
// "My Computer\[SYSTEM] (C:)\Windows" gives "C:\Windows\"; a path without a drive ("Desktop",
// "My Computer") gives "".
QString BuildFullPath(const QString& text);

// True when the folder (a path with trailing backslash) holds a subfolder or a zip archive,
// names beginning with "." aside. A folder that cannot be read holds neither.
bool hasSubDirectory(platform::Files& files, const QString& path);

// True when `name` ends in ".zip", in any case.
bool isZipName(const QString& name);

// True when a listed entry is an archive the tree shows as a node: a regular file (links
// followed) with a ".zip" name. A FIFO or a device of that name is none: reading it as an
// archive would wait for a writer or never end.
bool isArchiveFile(const platform::FileEntry& entry);

} // namespace tq
