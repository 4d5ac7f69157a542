/*
 * Turns the outcome left by the floppy dialog into the caller's result code: no outcome gives
 * Cancel, true gives the requested format ID and false gives Error.
 */
#include "platform/linux/LinuxDiskFormatter.h"

#include "platform/linux/FloppyFormatDialog.h"

namespace tq::platform {

uint32_t LinuxDiskFormatter::formatDrive(QWidget* owner, uint32_t drive, uint32_t formatId,
                                         uint32_t /*options*/) {
    if (drive > 1)
        return shfmt::NoFormat;
    // Drive 1 gives "B:" and "fd1".
    const QChar letter(u'A' + drive);
    FloppyFormatDialog dialog(m_ui, QString(letter) + u':', "fd" + std::to_string(drive),
                              sendOnSystemBus, owner);
    dialog.exec();
    if (!dialog.lastOutcome())
        return shfmt::Cancel;
    return *dialog.lastOutcome() ? formatId : shfmt::Error;
}

} // namespace tq::platform
