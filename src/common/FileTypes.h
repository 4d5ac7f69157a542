#pragma once

#include <QString>

namespace tq::platform {
class Registry;
class Ui;
} // namespace tq::platform

namespace tq {

// The extension of a file name in lower case: the text after the last point when at least two
// characters follow it ("README.TXT" -> "txt", "x.c" -> "", "name." -> "").
QString GetExt(const QString& name);

// The description registered for an extension (lower case, no point): the class named under
// HKCR\.ext and that class's description; without one, the upper-case extension and " File"
// ("CC File", and " File" for no extension). Failures are reported under
// "frmFileManager.GetFileType" and the lookup goes on.
QString GetFileType(platform::Registry& registry, platform::Ui& ui, const QString& ext);

} // namespace tq
