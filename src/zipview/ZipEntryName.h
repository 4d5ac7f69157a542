#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>

namespace tq {

// An entry's stored name as text. Names flagged as UTF-8 (flag bit 11) and unflagged names alike
// are read as UTF-8, the system code page here; a name that is not valid UTF-8 is read as code
// page 437, the format's default, so every byte string gives a text and no name is lost.
QString decodeEntryName(std::span<const uint8_t> bytes);

// The length of a stored name up to and including its last "/" (0 without one). "/" is one byte
// in UTF-8 and code page 437 alike, so a name splits into its path and name before decoding.
size_t entryPathLength(std::span<const uint8_t> name);

// Bytes of a stored name (the path or the name after it) as text: UTF-8 when `utf8` (the whole
// name is valid UTF-8, so are its bytes), else code page 437. appendNameText appends the same
// text to `out`.
QString decodeNameText(std::span<const uint8_t> bytes, bool utf8);
void appendNameText(QString& out, std::span<const uint8_t> bytes, bool utf8);

// True when `bytes` are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(std::span<const uint8_t> bytes);

// Code page 437 to text, byte for byte; bytes below 0x80 are ASCII.
QString fromCodePage437(std::span<const uint8_t> bytes);

} // namespace tq
