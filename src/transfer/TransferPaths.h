#pragma once

#include <QString>

// The program's paths as the transfer engine takes them apart and puts them together.
namespace tq::transfer::transferpaths {

inline QString withoutBackslash(QString path) {
    // "C:\" stays a root; "C:\Data\" loses its backslash.
    while (path.size() > 3 && path.endsWith(u'\\'))
        path.chop(1);
    return path;
}

inline QString join(const QString& folder, const QString& name) {
    return folder.endsWith(u'\\') ? folder + name : folder + u'\\' + name;
}

inline QString nameOf(const QString& path) {
    return path.mid(path.lastIndexOf(u'\\') + 1);
}

// Whether `inner` is `outer` or lies below it.
inline bool within(const QString& inner, const QString& outer) {
    return inner == outer || inner.startsWith(join(outer, QString()));
}

} // namespace tq::transfer::transferpaths
