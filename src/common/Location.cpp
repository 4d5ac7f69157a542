/*
 * Builds and compares the places the window can show. The factories settle the form of the path,
 * mostly by adding the trailing backslash, and the other methods rely on the kind they stored. The
 * disk is not consulted.
 */
#include "common/Location.h"

#include "common/Helpers.h"

#include <QCoreApplication>
#include <utility>

namespace tq {

Location::Location(Kind kind, QString path, QString inner)
    : m_kind(kind), m_path(std::move(path)), m_inner(std::move(inner)) {}

Location Location::folder(const QString& path) {
    return {Kind::Folder, AddBackslash(path)};
}

Location Location::archive(const QString& file, const QString& inner) {
    // An empty inner path must stay empty for the archive's top, since AddBackslash would turn it
    // into "\".
    return {Kind::Archive, file, inner.isEmpty() ? QString() : AddBackslash(inner)};
}

Location Location::ofPath(const QString& path) {
    // The last character alone decides: "C:\Data" without its backslash becomes an archive.
    return path.endsWith(u'\\') ? folder(path) : archive(path);
}

Location Location::recycleBin() {
    return {Kind::RecycleBin, QStringLiteral("C:\\RECYCLED\\")};
}

Location Location::desktop(const QString& root) {
    return {Kind::Desktop, AddBackslash(root)};
}

Location Location::place(Kind kind, const QString& folder) {
    // Stored as given, so the caller supplies the trailing backslash.
    return {kind, folder};
}

bool Location::lists() const {
    switch (m_kind) {
    case Kind::Folder:
    case Kind::Archive:
    case Kind::RecycleBin:
    case Kind::Desktop:
        return true;
    default:
        return false;
    }
}

QString Location::captionText() const {
    switch (m_kind) {
    case Kind::RecycleBin:
        return QCoreApplication::translate("Location", "Recycle Bin");
    case Kind::Desktop:
        return QCoreApplication::translate("Location", "Desktop");
    case Kind::ControlPanel:
        return QCoreApplication::translate("Location", "Control Panel");
    case Kind::Printers:
        return QCoreApplication::translate("Location", "Printers");
    // My Computer lands here too and shows the path of the folder it was given.
    default:
        return m_path + m_inner;
    }
}

bool Location::sameAs(const Location& other) const {
    // The kind counts: the desktop over "C:\" differs from the folder "C:\".
    return m_kind == other.m_kind && m_path.compare(other.m_path, Qt::CaseInsensitive) == 0 &&
           m_inner.compare(other.m_inner, Qt::CaseInsensitive) == 0;
}

} // namespace tq
