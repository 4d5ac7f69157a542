#pragma once

#include <QDBusMessage>
#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tq::platform {

class Ui;

// The UDisks2 call that puts a FAT file system on the block device `kernelName` ("fd0"): type
// "vfat", the volume label when one is given, and the whole disk overwritten with zeros first
// unless `quick`. UDisks unmounts the device before formatting; polkit may ask the user.
QDBusMessage udisksFormatCall(const std::string& kernelName, const QString& label, bool quick);

// The format dialog of a floppy drive: the volume label, "Quick format", Start and Close, and a
// line that shows how the last format went. Start asks "Formatting will erase ALL data on this
// disk." (OK/Cancel) through the Ui service and on OK sends the format call; the dialog cannot be
// closed until the answer has come.
class FloppyFormatDialog : public QDialog {
    Q_OBJECT
public:
    // Sends a call and later reports its outcome: an empty text for success, else the error.
    using Send = std::function<void(const QDBusMessage& call,
                                    std::function<void(const QString& error)> done)>;

    FloppyFormatDialog(Ui& ui, const QString& drive, std::string kernelName, Send send,
                       QWidget* owner = nullptr);

    // How the last format ended: nullopt before any, true when it succeeded.
    std::optional<bool> lastOutcome() const { return m_outcome; }
    bool busy() const { return m_busy; }

    QLineEdit* txtLabel = nullptr;
    QCheckBox* chkQuick = nullptr;
    QPushButton* cmdStart = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblStatus = nullptr;

public slots:
    void reject() override;

private:
    void startFormat();
    void finished(const QString& error);

    Ui& m_ui;
    std::string m_kernelName;
    Send m_send;
    std::optional<bool> m_outcome;
    bool m_busy = false;
};

// Sends `call` on the system bus without waiting; `done` runs on this thread when it answers.
void sendOnSystemBus(const QDBusMessage& call, std::function<void(const QString& error)> done);

} // namespace tq::platform
