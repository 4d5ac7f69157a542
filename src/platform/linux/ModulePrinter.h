#pragma once

#include "platform/Printer.h"

#include <memory>
#include <string>
#include <vector>

namespace tq::platform {

// The desktop's printer (platform/linux/printing) from its module, loaded from the first of
// `paths` that loads the first time the printer is used, so a run that prints nothing never
// maps Qt's print support. A PDF file stands in for the printer when `pdfFile` is not empty.
// Without a module that loads there is no printer: hasPrinter() is false and printLine() throws
// Failure 482 "Printer error", as with none configured.
std::unique_ptr<Printer> modulePrinter(std::vector<std::string> paths, QString pdfFile = {});

// Where the program's printer module is: beside the installed program (its library folder),
// then where the build tree made it.
std::vector<std::string> printerModulePaths();

} // namespace tq::platform
