#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tq::platform {

// Lossless conversion between native file-name bytes and the program's texts.
// Valid UTF-8 decodes as usual; each byte that is not part of valid UTF-8 becomes U+DC80..U+DCFF
// (the "surrogate escape"). A '\' byte becomes the look-alike U+29F5 (reverse solidus operator),
// so it is shown as what it is and never read as a separator; a name that really holds U+29F5
// has that character's three bytes escaped instead. encodeName reverses all of it (and takes the
// former escape U+DC5C for a '\' byte too), so decodeName/encodeName round-trip every byte string.
QString decodeName(std::string_view bytes);
// decodeName into `out`, which has room for bytes.size() units (a name never decodes to more
// units than it has bytes); returns the count of units written.
qsizetype decodeNameTo(std::string_view bytes, char16_t* out);
std::string encodeName(QStringView text);
// The text with each lone surrogate (an escaped byte) as U+FFFD, one unit for one: Qt's regular
// expressions match nothing in a text that is not valid UTF-16, so a name goes through this
// before a pattern is matched against it.
QString matchableName(QStringView text);

// The look-alike a '\' byte inside a native name takes in the program's texts.
inline constexpr char16_t EscapedBackslash = 0x29F5;

} // namespace tq::platform
