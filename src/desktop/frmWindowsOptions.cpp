/*
 * Builds and runs a fixed-size dialog of three tabs that hands each button's request straight to
 * the desktop service. The constructor creates and connects the controls, then fills them with the
 * machine's facts and display modes, then widens the layout to fit the texts. The rows of the mode
 * list and the entries of m_modes share one index, and applying a resolution relies on that. Where
 * a session cannot carry out some requests, the service's own reason is shown in a message box.
 */
#include "desktop/frmWindowsOptions.h"

#include "controls/DialogPlacement.h"
#include "controls/Twips.h"
#include "platform/Ui.h"

#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace tq {

using controls::centreOnScreen;
using controls::placeTwips;
using controls::twipsToPixels;

frmWindowsOptions::frmWindowsOptions(const WindowsOptionsServices& services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         Qt::CustomizeWindowHint),
      m_services(services) {
    setObjectName(QStringLiteral("frmWindowsOptions"));
    setWindowTitle(tr("Windows Options"));
    buildControls();
    Form_Load();
    // Mirroring comes last because fitFacts, run from Form_Load, measures and moves the controls
    // in left-to-right coordinates; mirrored earlier, its shifts would go the wrong way.
    controls::mirrorForRightToLeft(this);
}

// Creates every control at its design position, given in twips, and makes the connections. It has
// to run before Form_Load, which writes into these controls.
void frmWindowsOptions::buildControls() {
    setFixedSize(twipsToPixels(6690, this), twipsToPixels(4545, this));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    placeTwips(SSTab1, 278, 240, 6135, 3855);
    // The pages start without a parent; addTab hands them to the tab widget, which then owns them
    // and the controls inside.
    auto* saver = new QWidget;
    auto* settings = new QWidget;
    auto* resolution = new QWidget;
    // All three tabs are added before the page offset below is computed, since the tab bar's size
    // hint depends on the tabs it holds.
    SSTab1->addTab(saver, tr("Screen Saver"));
    SSTab1->addTab(settings, tr("Settings"));
    SSTab1->addTab(resolution, tr("Screen Resolution"));

    // Places inside a tab are measured from the tab control's corner, its row of tabs included;
    // a page starts below that row.
    const QPoint page(1, SSTab1->tabBar()->sizeHint().height() + 1);
    // Makes a button on a tab page. The caption arrives as a literal marked with QT_TR_NOOP, so
    // that the translation tools find it, and is translated here by tr.
    const auto button = [&](QWidget* tab, const char* name, const char* caption, int l, int t,
                            int w, int h) {
        auto* b = new QPushButton(tr(caption), tab);
        b->setObjectName(QLatin1String(name));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then
        // press whichever of these has the focus. Only Ok and Cancel keep that behaviour.
        b->setAutoDefault(false);
        placeTwips(b, l, t, w, h, page);
        return b;
    };
    const auto label = [&](QWidget* tab, const char* name, const char* caption, int l, int t, int w,
                           int h) {
        auto* text = new QLabel(tr(caption), tab);
        text->setObjectName(QLatin1String(name));
        placeTwips(text, l, t, w, h, page);
        return text;
    };

    cmdEnable = button(saver, "cmdEnable", QT_TR_NOOP("Enable ScreenSaver"), 1298, 540, 1935, 375);
    cmdDisable =
        button(saver, "cmdDisable", QT_TR_NOOP("Disable ScreenSaver"), 3458, 540, 1935, 375);
    frmActivateSS =
        button(saver, "frmActivateSS", QT_TR_NOOP("Activate Screen Saver"), 2258, 1620, 2175, 255);
    Label1 =
        label(saver, "Label1", QT_TR_NOOP("ScreenSaver (Enabled-Disabled)"), 1538, 3000, 3615, 255);
    Label1->setAlignment(Qt::AlignCenter);

    cmdMinimize =
        button(settings, "cmdMinimize", QT_TR_NOOP("Minimize ALL Windows"), 240, 600, 1815, 255);
    cmdShowIcons =
        button(settings, "cmdShowIcons", QT_TR_NOOP("Show Desktop Icons"), 240, 960, 1815, 255);
    cmdHideIcons =
        button(settings, "cmdHideIcons", QT_TR_NOOP("Hide Desktop Icons"), 240, 1320, 1815, 255);
    cmdShowTaskbar =
        button(settings, "cmdShowTaskbar", QT_TR_NOOP("Show Taskbar"), 240, 1680, 1815, 255);
    cmdHideTaskbar =
        button(settings, "cmdHideTaskbar", QT_TR_NOOP("Hide Taskbar"), 240, 2040, 1815, 255);
    // The design widths were measured for a smaller system font: the column widens as one so
    // that every caption stays whole (there is room before the facts).
    int column = cmdMinimize->width();
    // The widest size hint sets the width of all five, never less than the design's. They share
    // one left edge as well, which lets fitFacts take cmdMinimize as the measure of the whole
    // column.
    for (QPushButton* b : {cmdMinimize, cmdShowIcons, cmdHideIcons, cmdShowTaskbar, cmdHideTaskbar})
        column = std::max(column, b->sizeHint().width());
    for (QPushButton* b : {cmdMinimize, cmdShowIcons, cmdHideIcons, cmdShowTaskbar, cmdHideTaskbar})
        b->resize(column, b->height());
    // The fact labels stand in rows 240 twips apart, from 600 to 3000. Their captions are
    // placeholders that Form_Load replaces; only the platform's can remain.
    lblComputerName =
        label(settings, "lblComputerName", QT_TR_NOOP("Computer Name"), 2760, 600, 3255, 255);
    lblUserName = label(settings, "lblUserName", QT_TR_NOOP("User Name"), 2760, 840, 3255, 255);
    lblOSPlatform =
        label(settings, "lblOSPlatform", QT_TR_NOOP("OS Platform"), 2760, 1080, 3255, 255);
    lblOSVersion = label(settings, "lblOSVersion", QT_TR_NOOP("OS Version"), 2760, 1320, 3255, 255);
    lblUpdate = label(settings, "lblUpdate", QT_TR_NOOP("Update"), 2760, 1560, 3255, 255);
    lblCPUMake = label(settings, "lblCPUMake", QT_TR_NOOP("CPU Make"), 2760, 1800, 3255, 255);
    lblModel = label(settings, "lblModel", QT_TR_NOOP("Model"), 2760, 2040, 3255, 255);
    lblSpeed = label(settings, "lblSpeed", QT_TR_NOOP("Speed"), 2760, 2280, 3255, 255);
    lblRegisteredUser =
        label(settings, "lblRegisteredUser", QT_TR_NOOP("Registered User"), 2760, 2520, 3255, 255);
    lblOrganization =
        label(settings, "lblOrganization", QT_TR_NOOP("Organization"), 2760, 2760, 3255, 255);
    lblProductID = label(settings, "lblProductID", QT_TR_NOOP("Product ID"), 2760, 3000, 3255, 255);

    Image1 = label(resolution, "Image1", "", 120, 360, 480, 480);
    // The icon theme is asked first; where it has no such icon, the style's computer icon takes
    // its place.
    const QIcon display = QIcon::fromTheme(QStringLiteral("video-display"),
                                           style()->standardIcon(QStyle::SP_ComputerIcon));
    Image1->setPixmap(display.pixmap(32, 32));
    List1 = new QListWidget(resolution);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    placeTwips(List1, 720, 600, 2535, 2595, page);
    cmdApplyRes = button(resolution, "cmdApplyRes", QT_TR_NOOP("Apply"), 4920, 2880, 975, 255);

    cmdOk = new QPushButton(tr("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    placeTwips(cmdOk, 2258, 4200, 1095, 255);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    placeTwips(cmdCancel, 3338, 4200, 1095, 255);

    // Connected before Form_Load runs, so selecting the current mode there already reaches the
    // list's handler at the end of this method.
    connect(cmdEnable, &QPushButton::clicked, this, &frmWindowsOptions::cmdEnable_Click);
    connect(cmdDisable, &QPushButton::clicked, this, &frmWindowsOptions::cmdDisable_Click);
    connect(frmActivateSS, &QPushButton::clicked, this, &frmWindowsOptions::frmActivateSS_Click);
    connect(cmdMinimize, &QPushButton::clicked, this, &frmWindowsOptions::cmdMinimize_Click);
    connect(cmdShowIcons, &QPushButton::clicked, this, &frmWindowsOptions::cmdShowIcons_Click);
    connect(cmdHideIcons, &QPushButton::clicked, this, &frmWindowsOptions::cmdHideIcons_Click);
    connect(cmdShowTaskbar, &QPushButton::clicked, this, &frmWindowsOptions::cmdShowTaskbar_Click);
    connect(cmdHideTaskbar, &QPushButton::clicked, this, &frmWindowsOptions::cmdHideTaskbar_Click);
    connect(cmdApplyRes, &QPushButton::clicked, this, &frmWindowsOptions::cmdApplyRes_Click);
    // Ok and Cancel only close: nothing is applied or undone.
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Apply acts on the selected entry; without one there is nothing to apply.
    connect(List1, &QListWidget::currentRowChanged, this,
            [this](int row) { cmdApplyRes->setEnabled(row >= 0); });
}

// Fills the controls from the services. The texts must be set before fitFacts measures them, and
// the dialog must have its final width before it is centred.
void frmWindowsOptions::Form_Load() {
    const SystemFactLabels facts = ReadSystemFacts(m_services.system, m_services.registry);
    if (facts.osPlatform)
        lblOSPlatform->setText(*facts.osPlatform);
    lblOSVersion->setText(facts.osVersion);
    lblUpdate->setText(facts.update);
    lblOrganization->setText(facts.organization);
    lblRegisteredUser->setText(facts.registeredUser);
    lblProductID->setText(facts.productId);
    lblCPUMake->setText(facts.cpuMake);
    lblModel->setText(facts.model);
    lblSpeed->setText(facts.speed);
    lblUserName->setText(facts.userName);
    lblComputerName->setText(facts.computerName);
    Label1->setText(tr("ScreenSaver Is Enabled"));

    // The entries are added in table order with none left out, because cmdApplyRes_Click uses the
    // list's row as an index into m_modes.
    m_modes.load(m_services.desktop);
    for (const platform::DisplayMode& mode : m_modes.modes())
        List1->addItem(DisplayModeTable::entryText(mode));
    // A selection of -1 leaves no current row. The row is then unchanged, no signal is sent, and
    // Apply would keep its initial enabled state; that is why it is also set directly below.
    List1->setCurrentRow(m_modes.selected());
    // Where the session has no modes to offer at all, Apply stays available to say why.
    cmdApplyRes->setEnabled(
        m_modes.selected() >= 0 ||
        (m_modes.modes().empty() &&
         !m_services.desktop.unavailableReason(platform::DesktopFeature::DisplayModes).isEmpty()));

    // Follows every setText above, as it works from the labels' size hints, and comes before
    // centring, as it may change the dialog's width.
    fitFacts();
    SSTab1->setCurrentIndex(1); // opens on "Settings"
    centreOnScreen(this);
}

// A fact longer than the design's column (a processor's model name, a long user or product
// name) would be cut off: the column, the tabs and the dialog widen as one by what the longest
// needs, up to the screen's width, the controls that stand centred or at the right moving with
// them; a fact still too long there shows whole in its tool tip.
void frmWindowsOptions::fitFacts() {
    QLabel* const facts[] = {lblComputerName,   lblUserName,     lblOSPlatform, lblOSVersion,
                             lblUpdate,         lblCPUMake,      lblModel,      lblSpeed,
                             lblRegisteredUser, lblOrganization, lblProductID};
    // The widest fact decides for the whole column, so that the labels keep a common width.
    int needed = 0;
    for (QLabel* fact : facts)
        needed = std::max(needed, fact->sizeHint().width());
    const QScreen* screen = this->screen();
    // How much wider the dialog may become on its screen; with no screen known, the facts' column
    // is not widened.
    const int room = screen ? screen->availableGeometry().width() - width() : 0;
    // A translated caption ("Desktopsymbole ausblenden") may widen the buttons' column into the
    // facts': the facts move right by as much, and the dialog grows with them.
    const int shift = std::max(0, cmdMinimize->geometry().right() + 1 +
                                      controls::twipsToPixels(120, this) - lblComputerName->x());
    // The shift is taken from the room first, and growth gets the rest. With a widest fact of 300
    // pixels, labels of 217, a shift of 20 and room for 500, grow is 83 and the dialog widens by
    // 103. The inner max keeps the upper bound from falling below 0, since std::clamp requires its
    // bounds in order.
    const int grow = std::clamp(needed - lblComputerName->width(), 0, std::max(room - shift, 0));
    if (const int total = shift + grow; total > 0) {
        // The size is fixed, so a plain resize would be held to the old width; setFixedSize moves
        // both limits along with it.
        setFixedSize(width() + total, height());
        SSTab1->resize(SSTab1->width() + total, SSTab1->height());
        // Each label moves by the shift alone and widens by the growth alone; together they use up
        // the total added to the dialog.
        for (QLabel* fact : facts)
            fact->setGeometry(fact->x() + shift, fact->y(), fact->width() + grow, fact->height());
        // Half of the added width keeps these centred: a total of 103 moves them by 51, the odd
        // pixel being dropped.
        for (QWidget* centred : std::initializer_list<QWidget*>{
                 cmdEnable, cmdDisable, frmActivateSS, Label1, cmdOk, cmdCancel})
            centred->move(centred->x() + total / 2, centred->y());
        // Apply stands at the right, so it moves by the full amount. The picture and the mode list
        // stand at the left and stay where they are.
        cmdApplyRes->move(cmdApplyRes->x() + total, cmdApplyRes->y());
    }
    // Checked against the final widths. An empty tool tip means none is shown, so only facts that
    // are still cut off get one.
    for (QLabel* fact : facts)
        fact->setToolTip(fact->sizeHint().width() > fact->width() ? fact->text() : QString());
}

bool frmWindowsOptions::ToggleScreenSaverActive(bool active) {
    return m_services.desktop.setScreenSaverActive(active);
}

void frmWindowsOptions::cmdEnable_Click() {
    ToggleScreenSaverActive(true);
    Label1->setText(tr("ScreenSaver Is Enabled"));
}

void frmWindowsOptions::cmdDisable_Click() {
    ToggleScreenSaverActive(false);
    Label1->setText(tr("ScreenSaver Is Disabled"));
}

void frmWindowsOptions::frmActivateSS_Click() {
    if (m_services.desktop.startScreenSaver())
        return;
    // explainUnavailable would not do here: it stays silent when there is no reason, while a
    // failed start must still be reported, with the general text if need be.
    const QString reason =
        m_services.desktop.unavailableReason(platform::DesktopFeature::StartScreenSaver);
    m_services.ui.messageBox(
        !reason.isEmpty()
            ? reason
            : tr("Unable To Start The Screen Saver: No Screen Saver Is Running On This Desktop"));
}

// Where the session cannot carry a request at all, the user is told why nothing happens.
bool frmWindowsOptions::explainUnavailable(platform::DesktopFeature feature) {
    // An empty reason means nothing stands in the way: the result is false and the caller goes on.
    // True means the user has been told, and the caller should stop.
    const QString reason = m_services.desktop.unavailableReason(feature);
    if (reason.isEmpty())
        return false;
    m_services.ui.messageBox(reason);
    return true;
}

void frmWindowsOptions::cmdMinimize_Click() {
    if (!explainUnavailable(platform::DesktopFeature::ShowDesktop))
        m_services.desktop.showDesktop();
}

// The icon and taskbar handlers pass the wanted state rather than a toggle, so pressing the same
// button twice asks for the same state again.
void frmWindowsOptions::cmdShowIcons_Click() {
    m_services.desktop.setDesktopIconsVisible(true);
}

void frmWindowsOptions::cmdHideIcons_Click() {
    m_services.desktop.setDesktopIconsVisible(false);
}

void frmWindowsOptions::cmdShowTaskbar_Click() {
    m_services.desktop.setTaskbarVisible(true);
}

void frmWindowsOptions::cmdHideTaskbar_Click() {
    m_services.desktop.setTaskbarVisible(false);
}

void frmWindowsOptions::cmdApplyRes_Click() {
    // With no modes to offer, the reason is shown and the click ends here. If there is no reason
    // either, the empty list has no current row and the check below returns.
    if (m_modes.modes().empty() && explainUnavailable(platform::DesktopFeature::DisplayModes))
        return;
    const int row = List1->currentRow();
    // A row of -1 means no selection. The upper bound keeps the index inside m_modes, which is
    // read with an unchecked subscript.
    if (row < 0 || row >= int(m_modes.modes().size()))
        return;
    platform::Ui& ui = m_services.ui;
    switch (m_services.desktop.changeDisplayMode(m_modes.modes()[size_t(row)])) {
    case platform::DisplayChange::Successful:
        break;
    // The second button, No, is the default, so pressing Enter without reading does not reboot;
    // only an explicit Yes does.
    case platform::DisplayChange::Restart:
        if (ui.messageBox(tr("This Change Will Not Take Effect Until You Reboot. "
                             "Reboot Now?"),
                          QString(), platform::MsgButtons::YesNo, platform::MsgIcon::None,
                          platform::MsgDefault::Button2) == platform::MsgResult::Yes)
            m_services.desktop.reboot();
        break;
    case platform::DisplayChange::Failed:
        ui.messageBox(tr("Error Changing Resolution"));
        break;
    }
}

} // namespace tq
