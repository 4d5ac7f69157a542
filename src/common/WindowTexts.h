#pragma once

#include <QString>

namespace tq {

// The texts the main window shows of where it is, each made here alone.

// The window's caption for a place: "Tamsel Quillon   --->  " + the place (a path, or the name
// of a special place such as "Recycle Bin").
QString windowCaption(const QString& place);

// The status bar's file count: "Total Of: N File(s)".
QString fileCountText(int files);

} // namespace tq
