#pragma once

#include <cstdint>

class QWidget;

namespace tq::platform {

// Results of formatting a drive besides the format identifier.
namespace shfmt {
constexpr uint32_t Error = 0xFFFFFFFF;    // the last format failed
constexpr uint32_t Cancel = 0xFFFFFFFE;   // closed without formatting
constexpr uint32_t NoFormat = 0xFFFFFFFD; // the drive cannot be formatted
} // namespace shfmt

// The shell's format dialog (SHFormatDrive).
class DiskFormatter {
public:
    virtual ~DiskFormatter() = default;

    // Shows the shell's format dialog for drive `drive` (0 = A:) owned by `owner`; the user
    // confirms and starts the format there or closes it. Returns when the dialog closes: the
    // format identifier of the last successful format, or shfmt::*.
    virtual uint32_t formatDrive(QWidget* owner, uint32_t drive, uint32_t formatId,
                                 uint32_t options) = 0;
};

} // namespace tq::platform
