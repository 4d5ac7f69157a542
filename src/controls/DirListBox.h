#pragma once

#include "controls/LateRead.h"
#include "controls/VolumeReads.h"

#include <QListWidget>

#include <memory>

namespace tq::platform {
class Files;
}

namespace tq::controls {

class DriveListBox;

// The folder list of the program's dialogs: the folders from the drive's root down to the
// current folder, each shown open and indented one step further, then the current folder's
// subfolders, shown closed. Double-clicking (or Enter on) an entry opens it. Hidden and system
// folders are not listed. Folders are read through the platform's Files by `reads` (off the
// window's thread in the program): an answer within its moment is shown before the call
// returns, exactly as a read on the window's thread; a later one leaves the list as it was,
// greyed, until the answer fills it in. Opening another folder abandons it.
class DirListBox : public QListWidget {
    Q_OBJECT
public:
    DirListBox(platform::Files& files, std::unique_ptr<VolumeReads> reads,
               QWidget* parent = nullptr);

    // The current folder: "C:\" at a drive's root, else without a trailing backslash
    // ("C:\Data\Sub").
    QString path() const { return m_path; }
    // Opens `folder` (with or without trailing backslash) and emits pathChanged when it differs
    // from the current one. Throws platform::Failure when the folder cannot be read; the list
    // then stays as it was. False when the folder has not answered in time: the list shows it
    // (pathChanged, then late.shown) or calls late.failed when the answer comes.
    bool setPath(const QString& folder, LateRead late = {});
    // Reads the current folder's subfolders again.
    bool refreshFolders(LateRead late = {});
    // A read still on its way.
    bool reading() const { return m_reads->pending(); }

    // The full path of entry `row` (the same form as path()).
    QString entryPath(int row) const;
    // How many of the entries are the open folders from the root down (the rest are subfolders).
    int openCount() const { return m_openCount; }

signals:
    void pathChanged(const QString& path);

private:
    struct Listing;
    void showLate(const QString& path, Listing& listing, const LateRead& late);
    void fill(const QString& path, const QStringList& subfolders);
    void onActivated(QListWidgetItem* item);

    platform::Files& m_files;
    std::unique_ptr<VolumeReads> m_reads;
    QString m_path;
    int m_openCount = 0;
};

// Points a dialog's drive and folder lists at `folder`; where it cannot be read, at its drive's
// root; where that cannot be read either, the folder list stays as it was.
void showFolderOrRoot(DriveListBox& drives, DirListBox& folders, const QString& folder);

} // namespace tq::controls
