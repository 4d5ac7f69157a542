#pragma once

#include <QString>
#include <QStringList>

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

// Asks the registry ahead for what GetFileType will ask it about `exts`, so that a registry
// that keeps its answers has them ready; failures are left for GetFileType to meet and report.
// Needs no Ui: may run off the window's thread when the registry allows that.
void PrefetchFileTypes(platform::Registry& registry, const QStringList& exts);

} // namespace tq
