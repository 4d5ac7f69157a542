#include "controls/FileListBox.h"

#include "platform/Platform.h"

#include <QCollator>

#include <algorithm>

namespace tq::controls {

namespace {

QString normalised(const QString& folder) {
    QString p = folder;
    while (p.size() > 3 && p.endsWith(u'\\'))
        p.chop(1);
    if (p.size() == 2 && p[1] == u':')
        p += u'\\';
    return p;
}

QRegularExpression patternExpression(const QString& pattern) {
    QStringList alternatives;
    for (QString part : pattern.split(u';', Qt::SkipEmptyParts)) {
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

FileListBox::FileListBox(platform::Platform& platform, QWidget* parent)
    : QListWidget(parent), m_platform(platform) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit fileActivated(item->text()); });
}

bool FileListBox::matches(const QString& pattern, const QString& name) {
    return patternExpression(pattern).match(name).hasMatch();
}

void FileListBox::setPath(const QString& folder) {
    const QString path = normalised(folder);
    const bool changed = path.compare(m_path, Qt::CaseInsensitive) != 0;
    list(path);
    if (changed)
        emit pathChanged(m_path);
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

void FileListBox::list(const QString& path) {
    const QRegularExpression rx = patternExpression(m_pattern);
    const uint32_t skipped = m_showHidden ? 0u : (platform::attr::Hidden | platform::attr::System);
    QStringList names;
    auto finder = m_platform.files().findFirst(path, platform::FindDetail::NamesAndKinds);
    platform::FileEntry entry;
    while (finder->next(entry)) {
        if (entry.isFolder() || (entry.attributes & skipped))
            continue;
        if (rx.match(entry.name).hasMatch())
            names << entry.name;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
    const QString selected = fileName();
    clear();
    addItems(names);
    m_path = path;
    if (!selected.isEmpty())
        setFileName(selected);
}

} // namespace tq::controls
