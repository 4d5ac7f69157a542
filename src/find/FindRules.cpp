/*
 * Text rules of a search: which names a pattern passes, how a size reads in its column, and how
 * typed roots and folder texts become full Windows paths. The path functions build on one another:
 * resolvedRoot joins a relative root through GetSelectedFile, and resultFolder uses both. NameTest
 * gives nameMatches' answer from a tail lowered once in its constructor, so a change to either
 * rule must be made in both.
 */
#include "find/FindRules.h"

#include <algorithm>

namespace tq::find {

const QStringList& standardPatterns() {
    static const QStringList patterns = {
        "*.*",   "*.ico", "*.bmp", "*.jpg", "*.exe", "*.vbp", "*.frm", "*.vbw", "*.vbg", "*.frx",
        "*.dll", "*.bas", "*.cls", "*.ocx", "*.oca", "*.exp", "*.lib", "*.ctl", "*.ctx", "*.txt",
        "*.ani", "*.doc", "*.tm2", "*.dat", "*.mpg", "*.avi", "*.mov", "*.wav", "*.mp3", "*.mid",
        "*.log", "*.inf", "*.tmp", "*.cab", "*.zip", "*.rar", "*.ini", "*.sys", "*.com", "*.pif"};
    return patterns;
}

bool nameMatches(const QString& pattern, const QString& name) {
    if (pattern == QLatin1String("*.*"))
        return true;
    // Compared as the texts' last three UTF-16 units; lowering three units is cheap enough to do
    // per name, and a lowered short tail never allocates beyond the small string.
    const QStringView tailOfPattern = QStringView(pattern).right(3);
    const QStringView tailOfName = QStringView(name).right(3);
    if (tailOfPattern.size() != tailOfName.size())
        return false;
    return tailOfPattern.toString().toLower() == tailOfName.toString().toLower();
}

NameTest::NameTest(const QString& pattern)
    : m_every(pattern == QLatin1String("*.*")), m_tailSize(QStringView(pattern).right(3).size()),
      m_tail(QStringView(pattern).right(3).toString().toLower()) {}

namespace {
char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}
} // namespace

bool NameTest::matches(QStringView name) const {
    if (m_every)
        return true;
    const QStringView tail = name.right(3);
    if (tail.size() != m_tailSize)
        return false;
    // Small letters of plain ASCII are ASCII's own; any other tail is lowered as nameMatches does.
    if (std::any_of(tail.begin(), tail.end(), [](QChar c) { return c.unicode() >= 0x80; }))
        return tail.toString().toLower() == m_tail;
    if (m_tail.size() != tail.size())
        return false;
    for (qsizetype i = 0; i < tail.size(); ++i)
        if (asciiLower(tail[i].unicode()) != m_tail[i].unicode())
            return false;
    return true;
}

bool NameTest::matchesPlainTail(std::string_view tail) const {
    if (m_every)
        return true;
    // The name has at least three characters, so a pattern whose tail is shorter, such as "*" or
    // ".c", cannot equal its tail.
    if (m_tailSize != 3 || m_tail.size() != 3 || tail.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i)
        if (asciiLower(char16_t(static_cast<unsigned char>(tail[i]))) != m_tail[i].unicode())
            return false;
    return true;
}

QString sizeText(int64_t bytes) {
    // 1536 bytes give 1 and a rest of 512: 1 is odd, so "2KB". 2560 give 2 and 512: 2 is even and
    // stays, "2KB" again. 512 stay at 0 and read "512Bytes", while 513 become "1KB".
    int64_t kb = bytes / 1024;
    const int64_t rest = bytes % 1024;
    if (rest > 512 || (rest == 512 && kb % 2 == 1))
        ++kb;
    if (kb != 0)
        return QString::number(kb) + QStringLiteral("KB");
    return QString::number(bytes) + QStringLiteral("Bytes");
}

QString GetSelectedFile(const QString& folder, const QString& name) {
    if (folder.endsWith(u'\\'))
        return folder + name;
    return folder + u'\\' + name;
}

namespace {

bool hasDrive(const QString& path) {
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter();
}

} // namespace

QString resolvedRoot(const QString& root, const QString& currentDirectory) {
    // Taken from the first two characters, so the current directory must begin with its drive.
    // With "D:\Work", the root "" gives "D:\", "\x" gives "D:\x", "c:" gives "C:\" and "sub" gives
    // "D:\Work\sub".
    const QString drive = currentDirectory.left(2);
    QString path;
    if (root.isEmpty())
        path = drive + u'\\';
    else if (hasDrive(root))
        path = root.size() == 2 ? root + u'\\' : root;
    else if (root.startsWith(u'\\'))
        path = drive + root;
    else
        path = GetSelectedFile(currentDirectory, root);
    // Every branch above leaves at least one character, so there is a first one to raise.
    path[0] = path[0].toUpper();
    return path;
}

// A folder text is the root as typed followed by the names walked below it ("" and "\Data"
// for an empty root; "C:\Data" and "C:\Data\Sub" for "C:\Data").
QString resultFolder(const QString& folderText, const QString& root,
                     const QString& currentDirectory) {
    // The typed root is cut off and its resolved form put in its place. With an empty root and the
    // current directory "D:\Work", "\Data" leaves "Data" and gives "D:\Data\".
    QString below =
        folderText.startsWith(root, Qt::CaseInsensitive) ? folderText.mid(root.size()) : folderText;
    while (below.startsWith(u'\\'))
        below.remove(0, 1);
    QString folder = resolvedRoot(root, currentDirectory);
    if (!below.isEmpty())
        folder = GetSelectedFile(folder, below);
    return folder.endsWith(u'\\') ? folder : folder + u'\\';
}

} // namespace tq::find
