#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace tq::platform {

// Lossless conversion between native file-name bytes and the program's texts.
// Valid UTF-8 decodes as usual; each byte that is not part of valid UTF-8 becomes U+DC80..U+DCFF
// (the "surrogate escape"), and a '\' byte becomes U+DC5C so it is never read as a separator.
// encodeName reverses both, so decodeName/encodeName round-trip every byte string.
QString decodeName(std::string_view bytes);
std::string encodeName(QStringView text);

// The escape a '\' byte inside a native name takes in the program's texts.
inline constexpr char16_t EscapedBackslash = 0xDC5C;

} // namespace tq::platform
