#pragma once

#include "platform/Clipboard.h"
#include "window/FileTransfers.h"

#include <QString>
#include <Qt>

#include <optional>

namespace tq {

class FileManagerContext;
class Location;

// The folder a location takes files into: a folder's path, the Desktop's drive root; nullopt
// for an archive, the Recycle Bin and the places that show no folder.
std::optional<QString> folderForFiles(const Location& here);

// What pasting `files` into `folder` does: cut files are moved, copied ones copied. A cut
// file already in that folder stays where it is; nullopt when nothing is left to do.
std::optional<TransferOrder> pasteOrder(const platform::FileList& files, const QString& folder);

// What dropping `files` on `folder` does with the keys held: Ctrl copies, Shift moves, and
// otherwise files move within their drive and are copied to another, except where the drag
// offers no move (`movable` false: a program that hands out a copy of its own file, a mail's
// attachment, a download): those are copied unless Shift is held. Files already in that
// folder (and a folder dropped on itself) are left alone; nullopt when nothing is left, and
// for a folder dropped into a folder below it.
std::optional<TransferOrder> dropOrder(const QStringList& files, const QString& folder,
                                       Qt::KeyboardModifiers keys, bool movable = true);

// The files of the chosen rows (FileManagerContext::chosenRowTexts) put on the clipboard, to
// be copied or (`cut`) moved where they are pasted. Nothing happens where the list shows no
// folder's files or no row is chosen.
void putChosenFilesOnClipboard(FileManagerContext& window, bool cut);

// Pastes the clipboard's files into `folder` (the transfer's own questions and progress),
// then lists the window's location again; after a cut the clipboard is emptied, unless it
// took other data meanwhile. Nothing happens when it holds no files.
// Failures are reported under `routine`.
void pasteClipboardInto(FileManagerContext& window, const QString& folder, const QString& routine);

// Starts `order` (startTransfer, reporting under `routine`); once it has ended, `then` runs
// and the window's location is listed again; after a move of files out of the folder shown, the
// row that took the first one's place is the selected row (refreshAfterRemoving).
void transferThenRefresh(FileManagerContext& window, const TransferOrder& order,
                         const QString& routine, std::function<void()> then = {});

} // namespace tq
