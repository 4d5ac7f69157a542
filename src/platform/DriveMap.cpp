/*
 * Translates paths both ways between drive-letter form and native bytes, using a table of mounts
 * and a separate mapping for the bin's folder. Going native, the letter picks a root and the
 * encoded components are joined onto it; going back, the bin is tried first, then the deepest
 * containing root supplies the letter. The constructor normalises the letters and the bin's
 * folder, and the lookups rely on that form.
 */
#include "platform/DriveMap.h"

#include "platform/Failure.h"
#include "platform/NativeNames.h"

#include <QList>

namespace tq::platform {

namespace {

const QString RecycledName = QStringLiteral("RECYCLED");

std::string joinNative(const std::string& root, const std::string& rest) {
    if (rest.empty())
        return root;
    if (!root.empty() && root.back() == '/')
        return root + rest;
    return root + "/" + rest;
}

// True when `path` is `root` or lies below it (component boundary).
bool underRoot(std::string_view path, std::string_view root) {
    // The general test below would look for a second slash right after the root and so reject
    // "/home" under "/".
    if (root == "/")
        return !path.empty() && path.front() == '/';
    if (path.substr(0, root.size()) != root)
        return false;
    // The next byte must end the component: "/media/usb2" has '2' at index 10, so it is not under
    // "/media/usb".
    return path.size() == root.size() || path[root.size()] == '/';
}

} // namespace

DriveMap::DriveMap(std::vector<DriveMount> mounts, std::string recycledFolder, EntryProbe realEntry)
    : m_mounts(std::move(mounts)), m_recycled(std::move(recycledFolder)), m_realEntry(realEntry) {
    // mount() upper-cases only the letter it is asked for, so the stored ones must already be
    // upper case.
    for (auto& m : m_mounts)
        m.letter = m.letter.toUpper();
    while (m_recycled.size() > 1 && m_recycled.back() == '/')
        m_recycled.pop_back();
}

const DriveMount* DriveMap::mount(QChar letter) const {
    const QChar up = letter.toUpper();
    for (const auto& m : m_mounts)
        if (m.letter == up)
            return &m;
    // A found mount points into m_mounts, so it is valid only as long as this map.
    return nullptr;
}

bool DriveMap::isRecycledFolder(QStringView path) {
    // 11 is the length of "C:\RECYCLED"; anything shorter cannot match.
    if (path.size() < 11 || path[0].toUpper() != u'C' || path[1] != u':' || path[2] != u'\\')
        return false;
    QStringView rest = path.mid(3);
    if (rest.endsWith(u'\\'))
        rest.chop(1);
    return rest.compare(RecycledName, Qt::CaseInsensitive) == 0;
}

std::string DriveMap::toNative(QStringView path) const {
    if (path.size() < 2 || path[1] != u':')
        throw Failure(errors::PathNotFound, errorText(errors::PathNotFound));
    const DriveMount* m = mount(path[0]);
    if (!m)
        throw Failure(errors::PathNotFound, errorText(errors::PathNotFound));
    if (m->root.empty())
        throw Failure(errors::DiskNotReady, errorText(errors::DiskNotReady));

    std::string base = m->root;
    QStringView rest = path.mid(2);
    while (rest.startsWith(u'\\'))
        rest = rest.mid(1);

    // The Recycle Bin lives at C:\RECYCLED whatever folder holds the trash natively. A real
    // entry of that name in C:'s root keeps its own name: spelled as it is on the disk, the
    // path reaches it, never the bin (which any other spelling still reaches).
    if (m->letter == u'C' && !m_recycled.empty()) {
        const qsizetype cut = rest.indexOf(u'\\');
        const QStringView first = cut < 0 ? rest : rest.left(cut);
        if (first.compare(RecycledName, Qt::CaseInsensitive) == 0 &&
            !(m_realEntry && m_realEntry(joinNative(base, encodeName(first))))) {
            // The bin's folder replaces both the drive root and the first component, so
            // "C:\recycled\a.txt" becomes a.txt directly inside m_recycled.
            base = m_recycled;
            rest = cut < 0 ? QStringView() : rest.mid(cut + 1);
        }
    }

    std::string tail;
    for (QStringView part : rest.split(u'\\', Qt::SkipEmptyParts)) {
        // A '/' inside a name would turn into a native separator and split one component into two.
        if (part.contains(u'/'))
            throw Failure(errors::BadFileNameOrNumber, errorText(errors::BadFileNameOrNumber));
        if (!tail.empty())
            tail += '/';
        tail += encodeName(part);
    }
    return joinNative(base, tail);
}

QString DriveMap::typedPath(const QString& typed) const {
    // Names on this desktop are written with '/'; a text that starts with one is no Windows
    // path any drive could hold.
    if (!typed.startsWith(u'/'))
        return typed;
    return toVirtual(encodeName(typed)).value_or(typed);
}

std::optional<QString> DriveMap::toVirtual(std::string_view native) const {
    std::string_view root;
    QChar letter;
    bool recycled = false;
    if (!m_recycled.empty() && underRoot(native, m_recycled)) {
        root = m_recycled;
        letter = u'C';
        recycled = true;
    } else {
        for (const auto& m : m_mounts) {
            // An empty root would count as a prefix of every absolute path, so drives without a
            // medium must be skipped.
            if (m.root.empty() || !underRoot(native, m.root))
                continue;
            // With "/" and "/media/usb" both mapped, "/media/usb/a" goes to the longer root;
            // between equal roots the earlier mount wins.
            if (root.empty() || m.root.size() > root.size()) {
                root = m.root;
                letter = m.letter;
            }
        }
        if (root.empty())
            return std::nullopt;
    }

    QString out = QString(letter) + QStringLiteral(":\\");
    if (recycled)
        out += RecycledName;
    // Other roots leave a leading slash here, which yields an empty part that the loop skips:
    // "/a/b" left under E: gives "E:\a\b".
    std::string_view rest = native.substr(root == "/" ? 1 : root.size());
    bool first = !recycled;
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        if (!part.empty()) {
            if (!first)
                out += u'\\';
            out += decodeName(part);
            first = false;
        }
        if (slash == std::string_view::npos)
            break;
        rest = rest.substr(slash + 1);
    }
    return out;
}

} // namespace tq::platform
