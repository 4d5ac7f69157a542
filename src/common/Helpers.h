#pragma once

#include <QString>

#include <cstdint>

namespace tq {

// Cuts a text returned in a fixed-size buffer at its first NUL; a text without NUL is trimmed
// of leading and trailing spaces.
QString StripNull(const QString& text);

// `path` with one trailing backslash ("C:" -> "C:\", "" -> "\").
QString AddBackslash(const QString& path);

// The folder of `path`'s parent with its trailing backslash ("C:\Data\Sub\" and "C:\Data\a.zip"
// give "C:\Data\"); empty for a drive root or a path without a folder.
QString parentFolderOf(const QString& path);

// high * 2^32 + low, both words read as unsigned.
double LargeIntToDouble(uint32_t low, uint32_t high);

} // namespace tq
