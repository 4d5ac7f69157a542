#pragma once

#include <QByteArrayView>
#include <QImage>

#include <cstdint>
#include <vector>

namespace tq::imaging {

// The largest side of an icon image we decode.
constexpr int MaxIconSide = 1024;

// One image of an icon, as an icon file or an icon resource stores it: a PNG stream, or a
// device-independent bitmap (header, palette, colour rows, then the 1-bit transparency mask;
// the header's height counts both). 1, 4, 8, 16, 24 and 32 bits per pixel; a 32-bit image
// whose alpha is all zero takes its transparency from the mask.
// Returns an ARGB32 image, or a null image when the bytes are not one of these or are cut short.
QImage decodeIconImage(QByteArrayView bytes);

// Where an icon directory (a file's or a resource group's) describes each image.
struct IconDirEntry {
    int width = 0;  // 0 in the directory means 256
    int height = 0;
    int colourCount = 0;
    int bitCount = 0;
    uint32_t bytes = 0;
    uint32_t offsetOrId = 0; // file offset (icon file) or RT_ICON id (resource group)
};

// The entry an icon of `size` pixels is best drawn from: the exact size with the most colours,
// else the smallest larger one, else the largest. -1 for an empty list.
int bestIconEntry(const std::vector<IconDirEntry>& entries, int size);

} // namespace tq::imaging
