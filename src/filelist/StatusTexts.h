#pragma once

#include <QString>

namespace tq {

// A byte count for the free-space panel: under 1024 the count and " bytes" ("512 bytes"), then
// two decimals of KB, MB or GB ("1.50 KB", "2048.00 GB"), with the locale's decimal symbol and
// no digit grouping.
QString FormatBytes(double n);

// A single-precision number in general form, as the status bar writes it: at most seven
// significant digits, no grouping, and exponent form from ten million ("1.234568E+07").
QString singleText(float value);

// The checked-rows panel: "2 Selected  3048 Bytes".
QString selectedText(int count, float bytes);

} // namespace tq
