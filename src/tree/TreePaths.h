#pragma once

#include <QString>

namespace tq {

namespace platform {
class Files;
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

} // namespace tq
