#pragma once

#include "imaging/ByteSource.h"

#include <QImage>

namespace tq::imaging {

// What a file yields when asked for one of its icons.
struct IconLookup {
    enum class Kind {
        NoIcon,        // an icon file or a program/library without that icon (or damaged)
        NotAnIconFile, // any other kind of file
        Icon
    };
    Kind kind = Kind::NotAnIconFile;
    QImage image; // ARGB32, as stored (not scaled); set for Icon

    static IconLookup none() { return {Kind::NoIcon, {}}; }
    static IconLookup notAnIconFile() { return {Kind::NotAnIconFile, {}}; }
};

// Icon `index` of a file, told apart by its contents: an icon file (.ico: its images) or a
// Windows program or library (MZ/PE: its icon group resources, in the order the resource
// directory keeps them). Of the chosen icon's images, the one best drawn at `size` pixels.
IconLookup readIcon(ByteSource& source, int index, int size);

// The two readers behind readIcon; each assumes the file is of its kind.
IconLookup readIconFileIcon(ByteSource& source, int index, int size);
IconLookup readProgramIcon(ByteSource& source, int index, int size);

} // namespace tq::imaging
