#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tq {

class FileManagerContext;

// Files to copy or move into a folder, by their program paths.
struct TransferOrder {
    QStringList sources;
    QString folder; // with its trailing backslash
    bool move = false;

    bool operator==(const TransferOrder&) const = default;
};

// Copies or moves the files of `order` as a transfer of the window (FileManagerContext::
// transfers(): progress, questions, Pause and Cancel as every transfer has them). When it has
// ended, on the window's thread (after the transfers have recorded it for Undo), a failure that
// ended it is reported under `routine` ("frmFileManager.mnuPaste_Click"), and `done` runs,
// however it ended.
// `title` is the progress dialog's caption (empty: the transfer's own, "Copying", "Moving").
void startTransfer(FileManagerContext& window, const TransferOrder& order, const QString& routine,
                   std::function<void()> done, const QString& title = QString());

} // namespace tq
