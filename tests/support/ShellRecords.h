#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tq::test {

// The path lists of the shell's file operations as its ANSI record packs them, which is how the
// fake shell records them: each path's bytes followed by one NUL, and one more NUL after the last.

// The "ANSI" bytes of a program text: UTF-8, where each escape that stands for a native byte
// (U+DC80..U+DCFF, U+DC5C) is written as its own three bytes, so that the text comes back whole
// through fromAnsiBytes.
QByteArray ansiBytes(QStringView text);
QString fromAnsiBytes(QByteArrayView bytes);
// The packed list of `paths`.
QByteArray packedPathList(const QStringList& paths);
// The paths of a packed list (bytes up to each NUL; the list ends at an empty path).
QStringList pathListPaths(QByteArrayView pathList);

} // namespace tq::test
