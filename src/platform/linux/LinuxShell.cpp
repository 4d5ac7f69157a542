/*
 * Deletes, moves, restores and empties files on native byte paths, with the freedesktop trash as
 * the Recycle Bin. fileOperation dispatches to deleteFiles or moveFiles, which first let
 * existingSources translate the paths and drop those not found, then take the rest one by one. A
 * Failure on one item is shown by reportError and the loop goes on, so a finished loop returns the
 * code of the last item that went wrong, while a cancel through the job ends the run. Deleting,
 * emptying and restoring each build their own FreedesktopTrash through trashOf, from the drive map
 * of that moment.
 */
#include "platform/linux/LinuxShell.h"

#include "platform/NativeNames.h"
#include "platform/linux/MimeAssociations.h"
#include "platform/linux/MountInfo.h"
#include "platform/linux/NativeMove.h"
#include "platform/linux/NativeTree.h"
#include "platform/linux/TrashGuard.h"

#include <QCoreApplication>
#include <cerrno>
#include <sys/stat.h>

#include <algorithm>

namespace tq::platform {

namespace {

QString ConfirmDelete() {
    return QCoreApplication::translate("LinuxShell", "Confirm File Delete");
}

QString ConfirmMultiple() {
    return QCoreApplication::translate("LinuxShell", "Confirm Multiple File Delete");
}

QString DeleteError() {
    return QCoreApplication::translate("LinuxShell", "Error Deleting File or Folder");
}

QString MoveError() {
    return QCoreApplication::translate("LinuxShell", "Error Moving File or Folder");
}

// Trailing backslashes go first, so "C:\Data\" gives "Data". The length limit of 3 keeps the root
// "C:\" whole, for which the name comes out empty.
QString lastName(const QString& path) {
    QString p = path;
    while (p.size() > 3 && p.endsWith(u'\\'))
        p.chop(1);
    return p.mid(p.lastIndexOf(u'\\') + 1);
}

// A folder that already ends in a slash, such as "/", gets no second one: "/" and "a" give "/a".
std::string joinNative(const std::string& folder, const std::string& name) {
    return !folder.empty() && folder.back() == '/' ? folder + name : folder + '/' + name;
}

// Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole string is the
// name.
std::string nativeBaseName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

// lstat looks at a link itself, so a dangling symbolic link exists and can be deleted or moved.
// Any failure of the call, such as an unreadable parent folder, counts as not existing.
bool existsNative(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

} // namespace

LinuxShell::LinuxShell(Drives& drives, Ui& ui, Clock& clock, unsigned uid,
                       std::function<std::string(const std::string&)> topDirOf,
                       std::function<std::string()> mountTable)
    : m_drives(drives), m_ui(ui), m_clock(clock), m_uid(uid), m_topDirOf(std::move(topDirOf)),
      m_mountTable(std::move(mountTable)) {
    // The session's applications are read afresh for each document: the user may install one
    // or choose another meanwhile.
    m_opener.hasApplication = [](const std::string& file) {
        return someApplicationOpens(MimeAssociations::forSession(), file);
    };
}

FreedesktopTrash LinuxShell::trashOf(const QString& root) const {
    // The shared pointer keeps this map alive while references into it are used below, even if the
    // drives publish a new one meanwhile.
    const std::shared_ptr<const DriveMap> snapshot = m_drives.map();
    const DriveMap& map = *snapshot;
    FreedesktopTrash::Config config;
    const std::string& files = map.recycledFolder();
    // The map names the folder of the trashed files and the trash is its parent:
    // "/home/u/.local/share/Trash/files" gives "/home/u/.local/share/Trash".
    config.homeTrash = files.substr(0, files.find_last_of('/'));
    config.uid = m_uid;
    config.topDirOf = m_topDirOf;
    // Emptying one drive's bin reaches the trash on that drive only.
    std::vector<std::string> tops;
    // A root such as "d:\" keeps only the mount lettered D; an empty root keeps each mount that
    // has a native root.
    for (const DriveMount& mount : map.mounts())
        if (!mount.root.empty() && (root.isEmpty() || mount.letter == root[0].toUpper()))
            tops.push_back(mount.root);
    // The whole bin is every trash the user has: a file is sent to the trash of its volume's
    // top folder whether the volume has a letter or not (one mounted inside another drive's
    // folders, one beyond the letters, a bind mount), so every mount point counts. The table
    // is read only when the trashes are walked, which the work does off the window's thread.
    std::function<std::string()> table;
    if (root.isEmpty())
        table = m_mountTable;
    // Both captures are copies, because the function lives on in the returned trash after the
    // locals here are gone. For a single drive `table` is unset and only the roots collected above
    // are returned.
    config.volumeTops = [tops, table] {
        std::vector<std::string> all = tops;
        if (table) {
            // The comparison with `all` is by exact path, so a drive root that is also in the
            // table, or a mount point listed twice, is visited once.
            for (const MountEntry& mount : parseMountInfo(table())) {
                // Looking for a trash in an automounter's folder would try to mount one.
                if (mount.fsType == "autofs" ||
                    std::find(all.begin(), all.end(), mount.mountPoint) != all.end())
                    continue;
                all.push_back(mount.mountPoint);
            }
        }
        return all;
    };
    // A local pointer is captured rather than `this`, so the trash depends on the clock outliving
    // it but not on this shell.
    Clock* clock = &m_clock;
    config.now = [clock] { return clock->now(); };
    return FreedesktopTrash(std::move(config));
}

MsgResult LinuxShell::ask(WorkProgress* progress, const QString& text, const QString& title,
                          MsgButtons buttons, MsgIcon icon, MsgDefault defaultButton) {
    return progress ? progress->ask(text, title, buttons, icon, defaultButton)
                    : m_ui.messageBox(text, title, buttons, icon, defaultButton);
}

// `verb` is an untranslated key that picks the wording: "move", or anything else for deleting.
// With NoErrorUi nothing is shown, but the callers still record the failure in their result.
void LinuxShell::reportError(WorkProgress* progress, uint16_t flags, const QString& verb,
                             const QString& name, const Failure& failure) {
    if (flags & fof::NoErrorUi)
        return;
    QString reason;
    switch (failure.code) {
    case errors::FileNotFound:
    case errors::PathNotFound:
        reason = QCoreApplication::translate("LinuxShell",
                                             "Cannot find the specified file.\n\nMake sure you "
                                             "specify the correct path and filename.");
        break;
    case errors::PermissionDenied:
        reason = QCoreApplication::translate("LinuxShell",
                                             "Access is denied.\n\nMake sure the disk is not full "
                                             "or write-protected and that the file is not "
                                             "currently in use.");
        break;
    // Other failures bring their own description, which gets a full stop to match the sentences
    // above.
    default:
        reason = failure.description + u'.';
    }
    const QString cannot = verb == QStringLiteral("move")
                               ? QCoreApplication::translate("LinuxShell", "Cannot move %1: %2")
                               : QCoreApplication::translate("LinuxShell", "Cannot delete %1: %2");
    // The two-argument form of arg fills both places in one pass, so a file name that itself
    // contains "%2" is not expanded.
    ask(progress, cannot.arg(name, reason),
        verb == QStringLiteral("move") ? MoveError() : DeleteError(), MsgButtons::OkOnly,
        MsgIcon::Critical);
}

// Returns the sources that exist, in the order given. `result` is left alone when all are found,
// otherwise it holds the code of the last one dropped; the callers start it at 0.
std::vector<LinuxShell::Source> LinuxShell::existingSources(FileOperation& operation,
                                                            WorkProgress* progress,
                                                            const QString& verb, int& result) {
    std::vector<Source> sources;
    for (const QString& path : operation.from) {
        Source s{path, lastName(path), {}};
        try {
            // A Failure thrown by the translation and the one thrown here for a missing file end
            // in the same handler, so either costs only this item.
            s.native = m_drives.map()->toNative(path);
            if (!existsNative(s.native))
                throw Failure(errors::FileNotFound, errorText(errors::FileNotFound));
        } catch (const Failure& f) {
            reportError(progress, operation.flags, verb, s.name, f);
            // Denied access keeps its own code; every other failure is folded into FileNotFound.
            result = f.code == errors::PermissionDenied ? shellresult::AccessDenied
                                                        : shellresult::FileNotFound;
            continue;
        }
        sources.push_back(std::move(s));
    }
    return sources;
}

int LinuxShell::fileOperation(FileOperation& operation, WorkProgress* progress) {
    switch (operation.operation) {
    case fo::Delete:
        return deleteFiles(operation, progress);
    case fo::Move:
        return moveFiles(operation, progress);
    default:
        // Copying and renaming through the shell are not offered by this program.
        return shellresult::InvalidParameter;
    }
}

int LinuxShell::deleteFiles(FileOperation& op, WorkProgress* progress) {
    int result = 0;
    const std::vector<Source> sources =
        existingSources(op, progress, QStringLiteral("delete"), result);
    // With nothing left to delete no question is asked: the result is the last look-up error, or 0
    // for an empty request.
    if (sources.empty())
        return result;
    const bool undo = op.flags & fof::AllowUndo;
    if (!(op.flags & fof::NoConfirmation)) {
        // Name and number come from the sources found, not from the request: with three files
        // asked for and one missing, the question speaks of 2 items.
        const QString text =
            sources.size() == 1
                ? (undo ? QCoreApplication::translate(
                              "LinuxShell",
                              "Are you sure you want to send \"%1\" to the Recycle Bin?")
                        : QCoreApplication::translate(
                              "LinuxShell", "Are you sure you want to permanently delete \"%1\"?"))
                      .arg(sources.front().name)
                : (undo ? QCoreApplication::translate("LinuxShell",
                                                      "Are you sure you want to send these %1 "
                                                      "items to the Recycle Bin?")
                        : QCoreApplication::translate("LinuxShell",
                                                      "Are you sure you want to permanently "
                                                      "delete these %1 items?"))
                      .arg(sources.size());
        // A deletion for good answers No on Enter; one to the bin can be undone.
        if (ask(progress, text, sources.size() == 1 ? ConfirmDelete() : ConfirmMultiple(),
                MsgButtons::YesNo, MsgIcon::Question,
                undo ? MsgDefault::Button1 : MsgDefault::Button2) != MsgResult::Yes) {
            // Nothing has been touched yet at this point, so a refusal here leaves all the files
            // in place.
            op.anyOperationsAborted = true;
            return shellresult::Cancelled;
        }
    }
    FreedesktopTrash trash = trashOf(QString());
    for (const Source& s : sources) {
        // Checked between items. Those already handled stay deleted, and op.done keeps the ones
        // sent to the bin; Cancelled replaces any earlier error code.
        if (progress && progress->cancelled()) {
            op.anyOperationsAborted = true;
            return shellresult::Cancelled;
        }
        try {
            std::string trashedAs;
            // Without AllowUndo the trash is not tried and the question after it is skipped as
            // well, so the file goes straight to deletePermanently.
            if (undo && trash.trash(s.native, &trashedAs) == FreedesktopTrash::Outcome::Trashed) {
                // op.done pairs the original path with the one in the bin. A trash on a volume
                // without a drive letter may have no program path; the file is still trashed but
                // gets no entry.
                if (const std::optional<QString> item = m_drives.map()->toVirtual(trashedAs))
                    op.done.push_back({s.path, *item});
                continue;
            }
            // Never deleted unasked: a file no trash can take is deleted for good only on Yes.
            if (undo && ask(progress,
                            QCoreApplication::translate("LinuxShell",
                                                        "\"%1\" cannot be moved to the Recycle "
                                                        "Bin. Do you want to delete it "
                                                        "permanently?")
                                .arg(s.name),
                            ConfirmDelete(), MsgButtons::YesNo, MsgIcon::Exclamation,
                            MsgDefault::Button2) != MsgResult::Yes) {
                // A No spares this file only and the loop goes on with the next. That question
                // depends on `undo` alone, so it comes even under NoConfirmation.
                op.anyOperationsAborted = true;
                result = shellresult::Cancelled;
                continue;
            }
            deletePermanently(s.path, progress);
        } catch (const Failure& f) {
            reportError(progress, op.flags, QStringLiteral("delete"), s.name, f);
            // A later success does not reset the code: if the second of three files is denied, the
            // first and third are deleted and AccessDenied is returned.
            result = f.code == errors::PermissionDenied ? shellresult::AccessDenied
                                                        : shellresult::FileNotFound;
        }
    }
    return result;
}

int LinuxShell::moveFiles(FileOperation& op, WorkProgress* progress) {
    int result = 0;
    const std::vector<Source> sources =
        existingSources(op, progress, QStringLiteral("move"), result);
    // A missing target list counts as an empty one, which is refused before any file moves.
    const QStringList targets = op.to.value_or(QStringList());
    const bool multi = op.flags & fof::MultiDestFiles;
    if (targets.isEmpty() || (multi && targets.size() < qsizetype(sources.size())))
        return shellresult::InvalidParameter;
    for (size_t i = 0; i < sources.size(); ++i) {
        const Source& s = sources[i];
        try {
            std::string target;
            if (multi) {
                target = m_drives.map()->toNative(targets[qsizetype(i)]);
            } else {
                // Here the first target is a folder that receives the sources under their own
                // native names: "/mnt/c/a.txt" into "/mnt/d/Docs" becomes "/mnt/d/Docs/a.txt".
                // Using the native name keeps its bytes as they are.
                const std::string folder = m_drives.map()->toNative(targets.front());
                target = joinNative(folder, nativeBaseName(s.native));
                // A free name is looked for only when the plain one is taken, so the replace
                // question below normally does not arise with this flag.
                if (existsNative(target) && (op.flags & fof::RenameOnCollision))
                    target = joinNative(
                        folder, FreedesktopTrash::freeName(folder, nativeBaseName(s.native)));
            }
            if (existsNative(target)) {
                struct stat st;
                // An existing folder is never replaced: no question is asked and the item counts
                // as declined, even under NoConfirmation. lstat does not follow links, so a link
                // to a folder is treated as a file.
                const bool folder = ::lstat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
                const bool replace =
                    !folder &&
                    ((op.flags & fof::NoConfirmation) ||
                     ask(progress,
                         QCoreApplication::translate("LinuxShell",
                                                     "This folder already contains a file named "
                                                     "\"%1\".\n\nWould you like to replace the "
                                                     "existing file?")
                             .arg(decodeName(nativeBaseName(target))),
                         QCoreApplication::translate("LinuxShell", "Confirm File Replace"),
                         MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes);
                if (!replace) {
                    // Declining one replacement skips that source only; the remaining ones are
                    // still moved.
                    op.anyOperationsAborted = true;
                    result = shellresult::Cancelled;
                    continue;
                }
                if (::unlink(target.c_str()) != 0)
                    throw failureFromErrno(errno);
            }
            // False means cancelled and stops the whole run, unlike a declined replacement. Real
            // failures arrive as a Failure and are caught below.
            if (!moveNative(s.native, target, progress)) {
                op.anyOperationsAborted = true;
                return shellresult::Cancelled;
            }
            settleTrashRecord(*m_drives.map(), s.native, target);
            if (const std::optional<QString> moved = m_drives.map()->toVirtual(target))
                op.done.push_back({s.path, *moved});
        } catch (const Failure& f) {
            reportError(progress, op.flags, QStringLiteral("move"), s.name, f);
            result = f.code == errors::PermissionDenied ? shellresult::AccessDenied
                                                        : shellresult::FileNotFound;
        }
    }
    return result;
}

int LinuxShell::emptyRecycleBin(QWidget*, const QString& root, uint32_t flags,
                                WorkProgress* progress) {
    FreedesktopTrash trash = trashOf(root);
    // An empty bin counts as success, checked first so that the user is not asked to confirm
    // nothing.
    if (trash.isEmpty())
        return 0; // nothing to ask about
    if (!(flags & sherb::NoConfirmation) &&
        ask(progress,
            QCoreApplication::translate("LinuxShell",
                                        "Are you sure you want to permanently delete all items "
                                        "in the Recycle Bin?"),
            ConfirmMultiple(), MsgButtons::YesNo, MsgIcon::Question,
            MsgDefault::Button2) != MsgResult::Yes)
        return shellresult::Cancelled;
    try {
        // emptyAll tells a stop by the user through its return value and errors through a Failure,
        // so the two get different codes.
        return trash.emptyAll(progress) ? 0 : shellresult::Cancelled;
    } catch (const Failure& f) {
        // `flags` holds sherb values, not the fof ones reportError tests, so 0 is passed and the
        // error is shown.
        reportError(progress, 0, QStringLiteral("delete"), QString(), f);
        return f.code == errors::PermissionDenied ? shellresult::AccessDenied
                                                  : shellresult::FileNotFound;
    }
}

// Unlike the operations above, this shows no message: failures are thrown to the caller, which has
// to catch them. One map snapshot serves both translations, so the item and the result refer to
// the same drive letters.
QString LinuxShell::restoreFromBin(const QString& item, BinConflict onConflict) {
    const std::shared_ptr<const DriveMap> map = m_drives.map();
    const std::string native = map->toNative(item);
    FreedesktopTrash trash = trashOf(QString());
    std::string trashDir, name;
    // Also fills trashDir and name, which restore needs; a path that is not an item in a trash is
    // reported as not found.
    if (!trash.isTrashItem(native, &trashDir, &name))
        throw Failure(errors::FileNotFound, errorText(errors::FileNotFound));
    // Whatever is neither Replace nor KeepBoth becomes Refuse, the choice that overwrites nothing.
    const auto conflict = onConflict == BinConflict::Replace ? FreedesktopTrash::Conflict::Replace
                          : onConflict == BinConflict::KeepBoth
                              ? FreedesktopTrash::Conflict::KeepBoth
                              : FreedesktopTrash::Conflict::Refuse;
    const std::string target = trash.restore(trashDir, name, conflict);
    // An empty string is not a failure: the file is back, but its place has no path on the
    // program's drives.
    return map->toVirtual(target).value_or(QString());
}

// Asks nothing itself, so confirmation is up to the caller, as deleteFiles does before calling it.
// Failures are thrown, not shown.
void LinuxShell::deletePermanently(const QString& path, WorkProgress* progress) {
    const std::string native = m_drives.map()->toNative(path);
    FreedesktopTrash trash = trashOf(QString());
    std::string trashDir, name;
    // In the freedesktop layout a trashed file has a .trashinfo record kept apart from it, so an
    // item of the bin goes through the trash's own erase rather than plain removal.
    if (trash.isTrashItem(native, &trashDir, &name)) {
        trash.erase(trashDir, name, progress);
        return;
    }
    // The tree is walked once beforehand, so the remover knows the total number of entries from
    // the start.
    TreeRemover remover(progress, countTree(native).entries);
    remover.remove(native);
}

} // namespace tq::platform
