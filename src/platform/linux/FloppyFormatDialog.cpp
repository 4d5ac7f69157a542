/*
 * Asks for a volume label and a quick or full format, has the user confirm the erasure, and passes
 * a UDisks2 Format call for the floppy's block device to an injected sender. sendOnSystemBus has
 * the shape of such a sender; its answer, an error text or an empty one, comes back to finished().
 * While m_busy is set the input controls are disabled and reject() does nothing, so one dialog has
 * at most one format under way. Only finished() clears m_busy, so a sender has to report back for
 * the dialog to become usable again.
 */
#include "platform/linux/FloppyFormatDialog.h"

#include "platform/Ui.h"
#include "platform/linux/LinuxSystemView.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tq::platform {

namespace {

// FAT keeps at most eleven characters of a label.
constexpr int FatLabelLength = 11;
// Zeroing a disk and waiting for the user's password both take their time.
constexpr int FormatTimeoutMs = 30 * 60 * 1000;

} // namespace

QDBusMessage udisksFormatCall(const std::string& kernelName, const QString& label, bool quick) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.UDisks2"), udisksBlockPath(kernelName),
        QStringLiteral("org.freedesktop.UDisks2.Block"), QStringLiteral("Format"));
    QVariantMap options;
    if (!label.isEmpty())
        options.insert(QStringLiteral("label"), label);
    // Without this option the disk is not overwritten first, which is what makes a format quick.
    if (!quick)
        options.insert(QStringLiteral("erase"), QStringLiteral("zero"));
    call.setArguments({QStringLiteral("vfat"), options});
    // Lets the service have polkit prompt for a password; without the flag, a user who needs one
    // would get an authorization error instead.
    call.setInteractiveAuthorizationAllowed(true);
    return call;
}

// With no bus connection `done` runs before this function returns; otherwise it runs later, from
// the event loop. Callers must be ready for both.
void sendOnSystemBus(const QDBusMessage& call, std::function<void(const QString& error)> done) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        done(QCoreApplication::translate("tq::platform::FloppyFormatDialog",
                                         "The system bus cannot be reached."));
        return;
    }
    // The watcher has no parent and must outlive this function, so its own handler disposes of it,
    // with deleteLater because it is still emitting the signal at that point.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, FormatTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [done = std::move(done)](QDBusPendingCallWatcher* w) {
                         const QDBusPendingReply<> reply = *w;
                         done(reply.isError() ? reply.error().message() : QString());
                         w->deleteLater();
                     });
}

FloppyFormatDialog::FloppyFormatDialog(Ui& ui, const QString& drive, std::string kernelName,
                                       Send send, QWidget* owner)
    : QDialog(owner), m_ui(ui), m_kernelName(std::move(kernelName)), m_send(std::move(send)) {
    setObjectName(QStringLiteral("FloppyFormatDialog"));
    setWindowTitle(tr("Format ") + drive);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    txtLabel = new QLineEdit(this);
    txtLabel->setMaxLength(FatLabelLength);
    chkQuick = new QCheckBox(tr("&Quick format"), this);
    lblStatus = new QLabel(this);
    lblStatus->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    // An ActionRole button leaves the dialog open when clicked, while the RejectRole of Close
    // makes the button box emit rejected(), which leads to reject().
    cmdStart = buttons->addButton(tr("&Start"), QDialogButtonBox::ActionRole);
    cmdClose = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    cmdStart->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Volume &label:"), txtLabel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(chkQuick);
    layout->addWidget(lblStatus);
    layout->addWidget(buttons);

    connect(cmdStart, &QPushButton::clicked, this, &FloppyFormatDialog::startFormat);
    connect(buttons, &QDialogButtonBox::rejected, this, &FloppyFormatDialog::reject);
}

// Escape and the window's own close button end up here as well as Close, so this one test covers
// them all.
void FloppyFormatDialog::reject() {
    // A format under way runs to its end; the dialog stays to show how it went.
    if (!m_busy)
        QDialog::reject();
}

void FloppyFormatDialog::startFormat() {
    if (m_busy)
        return;
    // Erasing is what Ok does: Enter answers Cancel.
    if (m_ui.messageBox(tr("Formatting will erase ALL data on this disk."), windowTitle(),
                        MsgButtons::OkCancel, MsgIcon::Exclamation,
                        MsgDefault::Button2) != MsgResult::Ok)
        return;
    // Set before the call is sent: the sender may report at once, and setting it afterwards would
    // undo what finished() did and leave the dialog locked.
    m_busy = true;
    cmdStart->setEnabled(false);
    cmdClose->setEnabled(false);
    txtLabel->setEnabled(false);
    chkQuick->setEnabled(false);
    lblStatus->setText(tr("Formatting..."));
    // The answer can come after the owner has destroyed the dialog; the QPointer is null by then
    // and the answer is dropped.
    m_send(udisksFormatCall(m_kernelName, txtLabel->text(), chkQuick->isChecked()),
           [self = QPointer<FloppyFormatDialog>(this)](const QString& error) {
               if (self)
                   self->finished(error);
           });
}

void FloppyFormatDialog::finished(const QString& error) {
    m_busy = false;
    m_outcome = error.isEmpty();
    lblStatus->setText(error.isEmpty() ? tr("Format complete.")
                                       : tr("The format did not complete: ") + error);
    cmdStart->setEnabled(true);
    cmdClose->setEnabled(true);
    txtLabel->setEnabled(true);
    chkQuick->setEnabled(true);
}

} // namespace tq::platform
