#pragma once

#include <QString>

#include <optional>

namespace tq {

namespace platform {
class Drives;
class Files;
class System;
} // namespace platform

// Where the window is asked to go: a folder to list (a Windows path with its trailing
// backslash) and, when not empty, the name of the row to select in it.
struct FolderTarget {
    QString folder;
    QString name;
    bool operator==(const FolderTarget&) const = default;
};

// The program's path of a location handed in from outside (the command line, the desktop's
// "show in folder"): a native path, absolute or relative to the process's current directory,
// or a local file:// URL whose percent-encoded bytes are native name bytes (names that are not
// UTF-8 included). "." and ".." are resolved by name. The text of a native path carries its
// bytes as decodeName gives them. The path has no trailing backslash except a drive root's.
// nullopt for a remote or malformed URL, a NUL byte, or a place no drive holds.
std::optional<QString> locationPath(platform::System& system, platform::Drives& drives,
                                    platform::Files& files, const QString& location);

// What showing `path` means: a folder is listed; a file (or an archive) is selected in the
// folder that holds it; a path that does not exist is still taken as a folder, so that listing
// it fails as any folder that is gone does.
FolderTarget folderTarget(platform::Files& files, const QString& path);

// Both steps; nullopt when locationPath gives none.
std::optional<FolderTarget> locationTarget(platform::System& system, platform::Drives& drives,
                                           platform::Files& files, const QString& location);

} // namespace tq
