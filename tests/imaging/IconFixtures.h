#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

namespace tq::test {

// Icon bytes made by the tests themselves: device-independent bitmaps as icons store them, icon
// files, and a minimal Windows program (PE32, one resource section) holding icon groups.

// `image` as an icon's bitmap of `bits` per pixel (1, 4, 8: `image` is Format_Indexed8 with at
// most 2^bits colours; 24, 32: any format), with the mask from the alpha channel.
QByteArray iconDib(const QImage& image, int bits);

// One image of an icon: its stored bytes and what the directory says of it.
struct IconPart {
    QByteArray bytes;
    int width = 32;
    int height = 32;
    int bits = 32;
};
QByteArray iconFile(const std::vector<IconPart>& parts);

// A program whose resources hold these icon groups, each listing its images (stored as RT_ICON
// resources numbered from 1). No groups: a program without icons (and without resources when
// `withResources` is false).
QByteArray programFile(const std::vector<std::vector<IconPart>>& groups, bool withResources = true);

// A picture of `size` with distinct colours in each quarter and a transparent corner pixel.
QImage samplePicture(QSize size);

} // namespace tq::test
