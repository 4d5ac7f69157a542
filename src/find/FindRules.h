#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string_view>

namespace tq::find {

// The patterns offered by the Find and Filter dialogs, in the order the lists show them.
const QStringList& standardPatterns();

// The name test of a search: "*.*" passes every name; any other pattern passes a name whose last
// three characters equal the pattern's last three, both in small letters (a shorter text is
// compared whole). The rest of the pattern plays no part: "*.jpg" passes "notajpg".
bool nameMatches(const QString& pattern, const QString& name);

// The name test of one pattern, prepared once for a walk over many names: it answers as
// nameMatches does, without allocating for names that end in plain ASCII.
class NameTest {
public:
    explicit NameTest(const QString& pattern);

    bool passesEveryName() const { return m_every; }
    bool matches(QStringView name) const;
    // For a name of three characters or more whose last three are the plain ASCII bytes `tail`.
    bool matchesPlainTail(std::string_view tail) const;

private:
    bool m_every;
    qsizetype m_tailSize; // of the pattern's tail as typed
    QString m_tail;       // the pattern's tail in small letters
};

// The size column's text: the size in KB, rounded with halves to the even neighbour, followed by
// "KB" ("2KB"); when that rounds to 0, the bytes followed by "Bytes" ("511Bytes").
QString sizeText(int64_t bytes);

// `folder`, a backslash unless `folder` already ends in one, then `name`.
QString GetSelectedFile(const QString& folder, const QString& name);

// The folder a search reads for a root as typed: an empty root is the current drive's root,
// "\x" a folder of the current drive, a drive path itself, anything else relative to the
// current directory `currentDirectory` (a Windows path).
QString resolvedRoot(const QString& root, const QString& currentDirectory);

// The full path, with its trailing backslash, of a result's folder: its "In Folder" text
// `folderText` as the walk of the root `root` (as typed) passed it, found from where that walk
// started.
QString resultFolder(const QString& folderText, const QString& root,
                     const QString& currentDirectory);

} // namespace tq::find
