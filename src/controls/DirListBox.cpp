/*
 * Reads a folder's subfolders through the platform and shows them under the chain of open folders
 * that leads to it. setPath hands the read and its follow-up to the reads object: an answer in
 * time is filled in, or its failure thrown, by setPath itself, while a later one arrives through
 * showLate. Both routes end in fill, which rebuilds the rows and sets the current path. Activating
 * a row goes back into setPath with the path stored in that row.
 */
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"

#include "platform/Failure.h"
#include "platform/Files.h"

#include <QApplication>
#include <QCollator>
#include <QStyle>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

namespace tq::controls {

namespace {

// Each row carries its full path here, since its text is indented and, for the root, lower-cased.
constexpr int PathRole = Qt::UserRole + 1;

// "c:\data\" or "C:" -> "C:\data"; a root keeps its backslash ("C:\").
QString normalised(const QString& folder) {
    QString p = folder;
    // Stopping at three characters is what spares the backslash of "C:\"; a bare "C:" gets one
    // added below.
    while (p.size() > 3 && p.endsWith(u'\\'))
        p.chop(1);
    if (p.size() == 2 && p[1] == u':')
        p += u'\\';
    if (!p.isEmpty())
        p[0] = p[0].toUpper();
    return p;
}

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(u'\\') ? folder + name : folder + u'\\' + name;
}

} // namespace

// What a read of one folder found: its visible subfolders, sorted, or why it failed.
struct DirListBox::Listing {
    QStringList subfolders;
    std::optional<platform::Failure> failure;
    std::exception_ptr error; // anything else, thrown again by the caller in time
};

DirListBox::DirListBox(platform::Files& files, std::unique_ptr<VolumeReads> reads, QWidget* parent)
    : QListWidget(parent), m_files(files), m_reads(std::move(reads)) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAccessibleName(tr("Folders")); // what a screen reader says; a dialog may name it better
    connect(this, &QListWidget::itemActivated, this, &DirListBox::onActivated);
}

bool DirListBox::setPath(const QString& folder, LateRead late) {
    const QString path = normalised(folder);
    // Refused before anything is touched, so an empty path or one starting with two backslashes
    // leaves the list and a read under way as they were.
    if (path.size() < 3 || path[1] != u':')
        throw platform::Failure(platform::errors::PathNotFound,
                                platform::errorText(platform::errors::PathNotFound));
    m_reads->abandon();
    setEnabled(true);
    // Shared with both callbacks because a slow read can outlast this call.
    auto listing = std::make_shared<Listing>();
    auto isLate = std::make_shared<bool>(false);
    const bool inTime = m_reads->readOne(
        {path,
         [listing, files = &m_files, path] {
             // Uses the listing and the platform's files but no widget, as it may run off the
             // window's thread; failures are stored for the same reason.
             try {
                 auto finder = files->findFirst(path, platform::FindDetail::NamesAndKinds);
                 platform::FileEntry entry;
                 while (finder->next(entry)) {
                     if (entry.isFolder() &&
                         !(entry.attributes & (platform::attr::Hidden | platform::attr::System)))
                         listing->subfolders << entry.name;
                 }
                 QCollator collator;
                 collator.setCaseSensitivity(Qt::CaseInsensitive);
                 // Digits compare one by one: "data10" comes before "data2".
                 collator.setNumericMode(false);
                 std::sort(listing->subfolders.begin(), listing->subfolders.end(), collator);
             } catch (const platform::Failure& failure) {
                 listing->failure = failure;
             } catch (...) {
                 listing->error = std::current_exception();
             }
         },
         [this, path, listing, isLate, late] {
             // Does nothing for an answer in time: setPath then fills the list itself and can
             // throw to its caller.
             if (*isLate)
                 showLate(path, *listing, late);
         }});
    if (!inTime) {
        *isLate = true;
        setEnabled(false); // the folder shown is not the one asked for until the answer comes
        return false;
    }
    if (listing->error)
        std::rethrow_exception(listing->error);
    if (listing->failure)
        throw *listing->failure;
    // Compared before fill overwrites m_path. Another spelling of the same folder, such as
    // "C:\DATA" for "C:\Data", is shown but emits nothing.
    const bool changed = path.compare(m_path, Qt::CaseInsensitive) != 0;
    fill(path, listing->subfolders);
    if (changed)
        emit pathChanged(m_path);
    return true;
}

// No caller is left to throw to, so a platform failure goes to late.failed, and the rows and path
// stay.
void DirListBox::showLate(const QString& path, Listing& listing, const LateRead& late) {
    setEnabled(true);
    if (listing.failure || listing.error) {
        if (listing.failure && late.failed)
            late.failed(*listing.failure);
        return;
    }
    const bool changed = path.compare(m_path, Qt::CaseInsensitive) != 0;
    fill(path, listing.subfolders);
    if (changed)
        emit pathChanged(m_path);
    if (late.shown)
        late.shown();
}

bool DirListBox::refreshFolders(LateRead late) {
    return m_path.isEmpty() || setPath(m_path, std::move(late));
}

QString DirListBox::entryPath(int row) const {
    const QListWidgetItem* it = item(row);
    return it ? it->data(PathRole).toString() : QString();
}

// For "C:\Data\Sub" the rows are the root at depth 0, "Data" at 1 and "Sub" at 2; m_openCount
// becomes 3, the subfolders follow at depth 3 and row 2 is made current.
void DirListBox::fill(const QString& path, const QStringList& subfolders) {
    QStyle* style = QApplication::style();
    const QIcon open = style->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style->standardIcon(QStyle::SP_DirClosedIcon);
    const QString indentStep = QStringLiteral("  ");

    clear();
    m_path = path;
    // Root first, then each folder down to the current one.
    const QStringList parts = path.mid(3).split(u'\\', Qt::SkipEmptyParts);
    QString walked = path.left(3);
    auto add = [&](const QString& text, const QString& full, const QIcon& icon, int depth) {
        auto* it = new QListWidgetItem(icon, indentStep.repeated(depth) + text, this);
        it->setData(PathRole, full);
    };
    add(path.left(3).toLower(), walked, open, 0);
    for (int i = 0; i < parts.size(); ++i) {
        walked = joined(walked, parts[i]);
        add(parts[i], walked, open, i + 1);
    }
    m_openCount = count();
    for (const QString& name : subfolders)
        add(name, joined(path, name), closed, static_cast<int>(parts.size()) + 1);
    setCurrentRow(m_openCount - 1);
}

void DirListBox::onActivated(QListWidgetItem* item) {
    if (!item)
        return;
    // A folder that vanished or cannot be read: read the current one again.
    auto readCurrentAgain = [this](const platform::Failure&) {
        try {
            refreshFolders();
        } catch (const platform::Failure&) {
        }
    };
    try {
        // The path is copied out first, since a successful open clears the list and deletes the
        // item.
        setPath(item->data(PathRole).toString(), {.shown = {}, .failed = readCurrentAgain});
    } catch (const platform::Failure& failure) {
        readCurrentAgain(failure);
    }
}

void showFolderOrRoot(DriveListBox& drives, DirListBox& folders, const QString& folder) {
    drives.setDrive(folder);
    // The root is taken after setDrive, so it belongs to the drive now selected, and is copied for
    // a failure that may come later.
    auto showRoot = [&folders, root = drives.driveRoot()](const platform::Failure&) {
        try {
            folders.setPath(root);
        } catch (const platform::Failure&) {
        }
    };
    try {
        folders.setPath(folder, {.shown = {}, .failed = showRoot});
    } catch (const platform::Failure& failure) {
        showRoot(failure);
    }
}

} // namespace tq::controls
