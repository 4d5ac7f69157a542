#pragma once

#include "platform/Printer.h"

#include <memory>

namespace tq::platform {

// The desktop's printer built as a loadable module (with Qt's print support behind it) is made
// through one entry of this name and type: a PDF file stands in for the printer when `pdfFile`
// is not empty.
using PrinterModuleEntry = void (*)(const QString& pdfFile, std::unique_ptr<Printer>& printer);
inline constexpr char printerModuleEntryName[] = "tqPrinterModuleMake";

} // namespace tq::platform
