/*
 * Fills a list widget with the plain files of one folder that match a pattern. A new folder, a new
 * pattern, the hidden-files switch and a refresh all end in `list`, which hands the folder read to
 * `m_reads` and waits only for the moment that allows. An answer in time is filled in before the
 * call returns, or its error is thrown. A late one comes back through the read's second function
 * and `fillLate`. `m_path` changes only together with the entries, so it names the folder whose
 * files are shown, even while another is being read.
 */
#include "controls/FileListBox.h"

#include "platform/Files.h"
#include "platform/NativeNames.h"

#include <QCollator>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

namespace tq::controls {

namespace {

// Brings the spellings of one folder to one form, so setPath can compare them: "D:\Data\" becomes
// "D:\Data" and "D:" becomes "D:\". The size limit of 3 keeps the backslash of a root such as
// "D:\".
QString normalised(const QString& folder) {
    QString p = folder;
    while (p.size() > 3 && p.endsWith(u'\\'))
        p.chop(1);
    if (p.size() == 2 && p[1] == u':')
        p += u'\\';
    return p;
}

// Turns the pattern list into one anchored expression: "*.bmp;*.jpg" gives
// \A(?:.*\.bmp|.*\.jpg)\z. Blank parts are skipped, and a pattern with nothing else in it matches
// every name.
QRegularExpression patternExpression(const QString& pattern) {
    QStringList alternatives;
    for (QString part : platform::matchableName(pattern).split(u';', Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        // "*.*" and "*" mean every name; "name.*" also matches "name" without an extension.
        if (part == QStringLiteral("*.*"))
            part = QStringLiteral("*");
        QString rx;
        for (qsizetype i = 0; i < part.size(); ++i) {
            const QChar c = part[i];
            if (c == u'*')
                rx += QStringLiteral(".*");
            else if (c == u'?')
                rx += u'.';
            else if (c == u'.' && part.mid(i) == QStringLiteral(".*")) {
                // Reached only when ".*" ends the part: "read.*" becomes read(\..*)?, which takes
                // "read" and "read.txt" but not "reader".
                rx += QStringLiteral("(\\..*)?");
                break;
            } else
                rx += QRegularExpression::escape(QString(c));
        }
        alternatives << rx;
    }
    if (alternatives.isEmpty())
        alternatives << QStringLiteral(".*");
    return QRegularExpression(
        QStringLiteral("\\A(?:") + alternatives.join(u'|') + QStringLiteral(")\\z"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

FileListBox::FileListBox(platform::Files& files, std::unique_ptr<VolumeReads> reads,
                         QWidget* parent)
    : QListWidget(parent), m_files(files), m_reads(std::move(reads)) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAccessibleName(tr("Files")); // what a screen reader says; a dialog may name it better
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit fileActivated(item->text()); });
}

bool FileListBox::matches(const QString& pattern, const QString& name) {
    return patternExpression(pattern).match(platform::matchableName(name)).hasMatch();
}

bool FileListBox::setPath(const QString& folder, LateRead late) {
    const QString path = normalised(folder);
    // The case of letters does not count: "d:\data" after "D:\Data" is listed again but emits no
    // pathChanged.
    const bool changed = path.compare(m_path, Qt::CaseInsensitive) != 0;
    if (!changed)
        return list(path, std::move(late));
    // Runs after fillLate, so `m_path` is already the new folder when the signal goes out, just as
    // for an answer in time.
    auto shown = [this, then = std::move(late.shown)] {
        emit pathChanged(m_path);
        if (then)
            then();
    };
    if (!list(path, {.shown = shown, .failed = std::move(late.failed)}))
        return false;
    emit pathChanged(m_path);
    return true;
}

void FileListBox::setPattern(const QString& pattern) {
    m_pattern = pattern.isEmpty() ? QStringLiteral("*.*") : pattern;
    if (!m_path.isEmpty())
        list(m_path);
    emit patternChanged(m_pattern);
}

void FileListBox::setShowHidden(bool show) {
    m_showHidden = show;
    if (!m_path.isEmpty())
        list(m_path);
}

void FileListBox::refreshFiles() {
    if (!m_path.isEmpty())
        list(m_path);
}

QString FileListBox::fileName() const {
    const QListWidgetItem* it = currentItem();
    // An item can be current without being selected, so both are asked for.
    return it && it->isSelected() ? it->text() : QString();
}

bool FileListBox::setFileName(const QString& name) {
    for (int i = 0; i < count(); ++i) {
        if (item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
            setCurrentRow(i);
            return true;
        }
    }
    return false;
}

QStringList FileListBox::names() const {
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

bool FileListBox::list(const QString& path, LateRead late) {
    struct Listing {
        QStringList names;
        std::optional<platform::Failure> failure;
        std::exception_ptr error; // anything else, thrown again by the caller in time
    };
    // An earlier read must not fill the list after this one. If that read had greyed the list, its
    // answer will no longer enable it, so that is done here.
    m_reads->abandon();
    setEnabled(true);
    // Shared with the read, which may still be writing to it after this call has returned.
    auto listing = std::make_shared<Listing>();
    auto isLate = std::make_shared<bool>(false);
    const uint32_t skipped = m_showHidden ? 0u : (platform::attr::Hidden | platform::attr::System);
    // The reading function captures no `this`: pattern and attribute mask are copied beforehand,
    // so later changes to the widget's settings do not touch a read under way.
    const bool inTime = m_reads->readOne(
        {path,
         [listing, files = &m_files, path, rx = patternExpression(m_pattern), skipped] {
             try {
                 auto finder = files->findFirst(path, platform::FindDetail::NamesAndKinds);
                 platform::FileEntry entry;
                 while (finder->next(entry)) {
                     if (entry.isFolder() || (entry.attributes & skipped))
                         continue;
                     if (rx.match(platform::matchableName(entry.name)).hasMatch())
                         listing->names << entry.name;
                 }
                 QCollator collator;
                 collator.setCaseSensitivity(Qt::CaseInsensitive);
                 std::sort(listing->names.begin(), listing->names.end(), collator);
             } catch (const platform::Failure& failure) {
                 listing->failure = failure;
             } catch (...) {
                 listing->error = std::current_exception();
             }
         },
         [this, path, listing, isLate, late] {
             // An answer in time is dealt with below by the caller itself; handling it here too
             // would fill the list twice.
             if (!*isLate)
                 return;
             setEnabled(true);
             // A failed late read leaves the old entries and `m_path` as they were.
             if (listing->failure || listing->error) {
                 if (listing->failure && late.failed)
                     late.failed(*listing->failure);
                 return;
             }
             fillLate(path, listing->names);
             if (late.shown)
                 late.shown();
         }});
    if (!inTime) {
        *isLate = true;
        setEnabled(false); // the files shown are not the ones asked for until the answer comes
        return false;
    }
    // Errors leave before `fill`, so the list keeps its entries and path.
    if (listing->error)
        std::rethrow_exception(listing->error);
    if (listing->failure)
        throw *listing->failure;
    fill(path, listing->names);
    return true;
}

void FileListBox::fill(const QString& path, const QStringList& names) {
    // Taken before `clear`, which removes the selected item. The name is selected again only if
    // the new listing has it.
    const QString selected = fileName();
    clear();
    addItems(names);
    m_path = path;
    if (!selected.isEmpty())
        setFileName(selected);
}

void FileListBox::fillLate(const QString& path, const QStringList& names) {
    // Raised only around the refill, whose selection signals then find fillingLate() true; it is
    // down again before late.shown runs.
    m_fillingLate = true;
    fill(path, names);
    m_fillingLate = false;
}

} // namespace tq::controls
