#pragma once

#include "platform/WorkProgress.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace tq::platform {

// File operations of the shell (SHFileOperation), numbered as the program numbers them.
namespace fo {
constexpr uint32_t Move = 1;
constexpr uint32_t Copy = 2;
constexpr uint32_t Delete = 3;
constexpr uint32_t Rename = 4;
} // namespace fo

// Flags of a shell file operation (16 bits).
namespace fof {
constexpr uint16_t MultiDestFiles = 0x0001;
constexpr uint16_t Silent = 0x0004;
constexpr uint16_t RenameOnCollision = 0x0008;
constexpr uint16_t NoConfirmation = 0x0010;
constexpr uint16_t AllowUndo = 0x0040;
constexpr uint16_t FilesOnly = 0x0080;
constexpr uint16_t NoErrorUi = 0x0400;
} // namespace fof

// Flags of emptying the Recycle Bin (SHEmptyRecycleBin).
namespace sherb {
constexpr uint32_t NoConfirmation = 0x1;
constexpr uint32_t NoProgressUi = 0x2;
constexpr uint32_t NoSound = 0x4;
} // namespace sherb

// Results of the shell calls besides 0 (success).
namespace shellresult {
constexpr int FileNotFound = 2;
constexpr int AccessDenied = 5;
constexpr int InvalidParameter = 87;
constexpr int Cancelled = 1223; // the user declined a question or cancelled the work
} // namespace shellresult

// Where one file or folder went: its path before and after, as program paths.
struct PathChange {
    QString from;
    QString to;
};

// The record of one shell file operation. The paths are program paths, each whole (a name
// that is not valid UTF-8 keeps its escapes), handed on as a list down to the trash.
struct FileOperation {
    QWidget* owner = nullptr;
    uint32_t operation = 0; // fo::*
    QStringList from;       // the files and folders worked on, in order
    // The destination folder, or with fof::MultiDestFiles one path per source; nullopt when
    // none is given.
    std::optional<QStringList> to;
    uint16_t flags = 0;                // fof::*
    bool anyOperationsAborted = false; // set by the shell
    std::optional<QString> progressTitle;
    // Set by the shell, in order: each source that went, with the item it became in the
    // Recycle Bin (a deletion with fof::AllowUndo; one deleted for good is not named) or its
    // target (a move). A place no drive letter reaches is not named either.
    std::vector<PathChange> done;
};

// What putting an item of the Recycle Bin back does when its original place is taken.
enum class BinConflict {
    Refuse,   // fails with 58 "File already exists", changing nothing
    Replace,  // the file or folder there goes to the Recycle Bin first
    KeepBoth, // the item comes back under a free name beside it: "a (2).txt"
};

// ShellExecute's result when no program opens the file's type (any result > 32 is success).
namespace seerr {
constexpr intptr_t NoAssociation = 31;
} // namespace seerr

// ShellExecute's show states.
namespace showcmd {
constexpr int Hide = 0;
constexpr int ShowNormal = 1;
} // namespace showcmd

// ShellExecuteEx's mask bits.
namespace seemask {
constexpr uint32_t InvokeIdList = 0x0C;
constexpr uint32_t NoCloseProcess = 0x40;
constexpr uint32_t FlagNoUi = 0x400;
} // namespace seemask

// ShellExecuteEx's record (ANSI form), the fields in their standard order; the class name, class
// key, hot key, icon and process handle are never filled or read by the program.
struct ShellExecuteInfo {
    uint32_t cbSize = 60;
    uint32_t fMask = 0;
    QWidget* hwnd = nullptr;
    QString lpVerb;
    QString lpFile;
    QString lpParameters;
    QString lpDirectory;
    int nShow = 0;
    intptr_t hInstApp = 0; // out: > 32 success, else an error code
    void* lpIDList = nullptr;
};

// Shows properties sheets. The program provides it (the sheet is one of its windows) and hands
// it to the shell, which calls it for the "properties" verb.
class PropertySheetHost {
public:
    virtual ~PropertySheetHost() = default;
    // Opens a modeless sheet for `path` (a Windows path) owned by `owner` and returns at once:
    // true when it opened, false when the path names nothing.
    virtual bool showPropertySheet(const QString& path, QWidget* owner) = 0;
};

// The desktop shell: file operations with the shell's own questions, progress and error
// messages, and the Recycle Bin. Further groups of shell services are added as sections below.
class Shell {
public:
    virtual ~Shell() = default;

    // ---- Files and the Recycle Bin

    // SHFileOperation. fo::Delete with fof::AllowUndo moves each file or folder into the trash
    // of its own volume (the Recycle Bin), asking first unless fof::NoConfirmation; where no
    // trash can take one, asks whether to delete it permanently and deletes only on Yes.
    // fo::Delete without AllowUndo deletes for good (after its own question). fo::Move moves
    // the sources into the destination folder (or, with fof::MultiDestFiles, to one destination
    // path each). The shell reports failures in its own message boxes. Returns 0 on success.
    virtual int fileOperation(FileOperation& operation, WorkProgress* progress = nullptr) = 0;

    // SHEmptyRecycleBin: `root` "" empties the bins of every drive, "X:\" that of one drive.
    // Asks the shell's question first unless sherb::NoConfirmation. Returns 0 on success,
    // shellresult::Cancelled when the user declined.
    virtual int emptyRecycleBin(QWidget* owner, const QString& root, uint32_t flags,
                                WorkProgress* progress = nullptr) = 0;

    // Deletes a file, or a folder with everything in it, for good and without a question; an
    // item of the Recycle Bin goes with its trash record. Throws Failure; a cancelled
    // deletion leaves whatever was not reached yet.
    virtual void deletePermanently(const QString& path, WorkProgress* progress = nullptr) = 0;

    // Puts `item`, a file or folder of the Recycle Bin (C:\RECYCLED\NAME or a drive's own
    // trash), back where it was deleted from, as its trash record says, making the folders on
    // the way; the record goes with it. Returns the path it took. Throws Failure: 53 when
    // `item` is no item of a bin or has no record, 58 when the place is taken and `onConflict`
    // is BinConflict::Refuse, others as a move fails. Quick: the item goes back to its own volume.
    virtual QString restoreFromBin(const QString& item, BinConflict onConflict) = 0;

    // ---- Opening files and properties sheets

    // ShellExecute: carries out `verb` ("Open") on `file` with `parameters`, in `directory` (a
    // Windows folder, without trailing backslash; empty: ours). Returns a value > 32 when done,
    // else 0 (out of memory), 2 (file not found), 3 (path not found), 5 (access denied) or
    // 31 (no association: no program opens it, or an unknown verb). Shows no message.
    virtual intptr_t execute(QWidget* owner, const QString& verb, const QString& file,
                             const QString& parameters, const QString& directory,
                             int showCommand) = 0;
    // ShellExecuteEx with the record; the verb "properties" opens a sheet through the host.
    // Sets info.hInstApp (42 when the sheet opened, 2 when the path names nothing, 31 when no
    // host or an unknown verb) and returns whether it succeeded.
    virtual bool executeEx(ShellExecuteInfo& info) = 0;

    // The properties sheets' provider; null: none (the verb then fails with 31).
    void setPropertySheetHost(PropertySheetHost* host) { m_sheetHost = host; }
    PropertySheetHost* propertySheetHost() const { return m_sheetHost; }

private:
    PropertySheetHost* m_sheetHost = nullptr;
};

} // namespace tq::platform
