#pragma once

#include "platform/DiskFormatter.h"

namespace tq::platform {

class Ui;

// The format dialog on Linux: drives 0 and 1 are the floppy drives A: and B: (kernel devices
// fd0 and fd1), formatted through UDisks2 in FloppyFormatDialog. Any other drive answers
// shfmt::NoFormat without a dialog.
class LinuxDiskFormatter : public DiskFormatter {
public:
    explicit LinuxDiskFormatter(Ui& ui) : m_ui(ui) {}

    uint32_t formatDrive(QWidget* owner, uint32_t drive, uint32_t formatId,
                         uint32_t options) override;

private:
    Ui& m_ui;
};

} // namespace tq::platform
