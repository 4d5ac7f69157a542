#pragma once

#include <QString>

namespace tq {
class CommandMap;
class FileManagerContext;
} // namespace tq

namespace tq::archive {

// Wires the file list's "Zip" (mnuZip: the Zip Files dialog) and "UnZip" (mnuUnzip: the UnZip
// File dialog for CurrentFolder + the selected row) context items.
void installArchiveCommands(CommandMap& commands, FileManagerContext& window);

// The UnZip File dialog for the archive at `archivePath`, modal over the main window (the file
// list's double-click on a ".zip" row opens it this way).
void showUnzipDialog(FileManagerContext& window, const QString& archivePath);

} // namespace tq::archive
