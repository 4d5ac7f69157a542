#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace tq {

// An entry's stored name as text. Names flagged as UTF-8 (flag bit 11) and unflagged names alike
// are read as UTF-8, the system code page here; a name that is not valid UTF-8 is read as code
// page 437, the format's default, so every byte string gives a text and no name is lost.
QString decodeEntryName(std::span<const uint8_t> bytes);

// True when `bytes` are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isValidUtf8(std::span<const uint8_t> bytes);

// Code page 437 to text, byte for byte; bytes below 0x80 are ASCII.
QString fromCodePage437(std::span<const uint8_t> bytes);

} // namespace tq
