#include "window/FilePasting.h"

#include "common/ErrorReporting.h"
#include "common/Location.h"
#include "platform/Platform.h"
#include "window/FileManagerContext.h"

namespace tq {

namespace {

// The folder holding a program path, with its trailing backslash; empty for a drive root.
QString parentFolder(const QString& path) {
    QString trimmed = path;
    if (trimmed.endsWith(u'\\'))
        trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf(u'\\');
    return slash < 0 ? QString() : trimmed.left(slash + 1);
}

// Names on Linux differ by case ("Photos" and "photos" are two folders); only the drive letter
// is the program's own and may be spelled either way.
bool samePath(const QString& a, const QString& b) {
    return a.size() == b.size() && !a.isEmpty() && a.front().toUpper() == b.front().toUpper() &&
           QStringView(a).mid(1) == QStringView(b).mid(1);
}

// The files that would go somewhere else than where they are: neither in `folder` already nor
// `folder` itself, and no drive root.
QStringList leavingFiles(const QStringList& files, const QString& folder) {
    QStringList leaving;
    for (const QString& file : files) {
        const QString parent = parentFolder(file);
        if (parent.isEmpty() || samePath(parent, folder) || samePath(file + u'\\', folder))
            continue;
        leaving << file;
    }
    return leaving;
}

QChar driveOf(const QString& path) {
    return path.isEmpty() ? QChar() : path.front().toUpper();
}

} // namespace

std::optional<QString> folderForFiles(const Location& here) {
    switch (here.kind()) {
    case Location::Kind::Folder:
    case Location::Kind::Desktop:
        return here.path();
    default:
        return std::nullopt;
    }
}

std::optional<TransferOrder> pasteOrder(const platform::FileList& files, const QString& folder) {
    // A copy pasted where its file is makes a second one (the transfer asks how); a cut file
    // pasted where it is has nowhere to go.
    TransferOrder order{files.cut ? leavingFiles(files.paths, folder) : files.paths, folder,
                        files.cut};
    if (order.sources.isEmpty())
        return std::nullopt;
    return order;
}

std::optional<TransferOrder> dropOrder(const QStringList& files, const QString& folder,
                                       Qt::KeyboardModifiers keys, bool movable) {
    // A folder dragged over one of its own subfolders cannot go there: the pointer says so at
    // once, rather than the transfer refusing after the drop.
    for (const QString& file : files)
        if (folder.size() > file.size() + 1 && samePath(folder.left(file.size() + 1), file + u'\\'))
            return std::nullopt;
    TransferOrder order{leavingFiles(files, folder), folder, false};
    if (order.sources.isEmpty())
        return std::nullopt;
    if (keys & Qt::ControlModifier)
        order.move = false;
    else if (keys & Qt::ShiftModifier)
        order.move = true;
    else
        order.move = movable && driveOf(order.sources.front()) == driveOf(folder);
    return order;
}

void putChosenFilesOnClipboard(FileManagerContext& window, bool cut) {
    const std::optional<QString> folder = folderForFiles(window.location());
    const QStringList names = window.chosenRowTexts();
    if (!folder || names.isEmpty())
        return;
    platform::FileList files;
    files.cut = cut;
    for (const QString& name : names)
        files.paths << *folder + name;
    Steps(window.ui(), cut ? QStringLiteral("frmFileManager.mnuCut_Click")
                           : QStringLiteral("frmFileManager.mnuCopy_Click"))(
        [&] { window.platform().clipboard().setFiles(files); });
}

void transferThenRefresh(FileManagerContext& window, const TransferOrder& order,
                         const QString& routine, std::function<void()> then) {
    startTransfer(window, order, routine, [&window, order, routine, then = std::move(then)] {
        if (then)
            then();
        // Files moved out of the folder shown leave their rows as deleted ones do: the row that
        // took the first one's place takes the keys.
        QStringList leaving;
        const std::optional<QString> shown = folderForFiles(window.location());
        for (const QString& source : order.sources) {
            const QString parent = parentFolder(source);
            QString name = source.mid(parent.size());
            if (name.endsWith(u'\\'))
                name.chop(1);
            if (order.move && shown && samePath(parent, *shown))
                leaving << name;
        }
        Steps(window.ui(), routine)([&] {
            if (leaving.isEmpty())
                window.refresh();
            else
                window.refreshAfterRemoving(leaving);
        });
    });
}

void pasteClipboardInto(FileManagerContext& window, const QString& folder, const QString& routine) {
    platform::Clipboard& clipboard = window.platform().clipboard();
    const std::optional<platform::FileList> files = clipboard.files();
    if (!files)
        return;
    const std::optional<TransferOrder> order = pasteOrder(*files, folder);
    if (!order)
        return;
    std::function<void()> then;
    if (files->cut) {
        // The cut is used up once its files have moved; data another program (or a later
        // copy here) put there meanwhile stays.
        then = [&clipboard, pasted = *files] {
            if (clipboard.files() == pasted)
                clipboard.clear();
        };
    }
    transferThenRefresh(window, *order, routine, std::move(then));
}

} // namespace tq
