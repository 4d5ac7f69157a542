/*
 * Asks for a location and opens it through openForUser. The constructor places the controls,
 * widens the buttons for long captions, connects the signals and then fills the box, and mirrors
 * and centres last, when sizes are final. Whatever changes the text, typing, Browse or the first
 * fill, goes through txtLocation_Change, which decides whether Ok can be pressed. The platform
 * services are held by reference and must outlive the dialog.
 */
#include "commands/frmRun.h"

#include "commands/OpenCommands.h"
#include "common/ShellCalls.h"
#include "controls/DialogPlacement.h"
#include "controls/Twips.h"
#include "platform/Files.h"
#include "platform/Ui.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace tq {

namespace {

// The sizes are in twips: at 96 DPI, 15 to a pixel, a 975 by 375 button becomes 65 by 25.
void place(QWidget& control, double left, double top, double width, double height) {
    using controls::twipsToPixels;
    control.setGeometry(twipsToPixels(left, &control), twipsToPixels(top, &control),
                        twipsToPixels(width, &control), twipsToPixels(height, &control));
}

// A translated caption longer than the design's buttons ("Durchsuchen") widens the buttons as
// one, still ending at the design's right edge; the dialog grows when they need more room.
void widenButtons(QWidget& dialog, std::initializer_list<QPushButton*> buttons) {
    int need = 0;
    for (const QPushButton* b : buttons) {
        const QStyle* style = b->style();
        // TextShowMnemonic keeps the "&" of a caption out of its measured width; the style's
        // margin and both frame edges are added to it.
        need = std::max(need, b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width() +
                                  style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                                  2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
    }
    const QPushButton* first = *buttons.begin();
    const QPushButton* last = *std::prev(buttons.end());
    // The last button stands for all of them, so the row is expected to share one width and the
    // list must not be empty.
    if (need <= last->width())
        return;
    const int count = static_cast<int>(buttons.size());
    // QRect::right() is the last pixel inside, hence the 1: with Ok at 128, 65 wide, and Cancel at
    // 200, the gap is 200 - 192 - 1 = 7.
    const int gap = count > 1 ? buttons.begin()[1]->x() - first->geometry().right() - 1 : 0;
    // Counts back from the row's right edge: with that edge at 337 and 90 needed for each of three
    // buttons, the first starts at 337 - 270 - 14 = 53.
    int left = last->geometry().right() + 1 - count * need - (count - 1) * gap;
    // The gap is also the smallest left margin. If 110 is needed, left comes to -7, so the dialog
    // grows by 14 and the row starts at 7, which keeps the margin on the right unchanged.
    if (left < gap) {
        dialog.setFixedWidth(dialog.width() + gap - left);
        left = gap;
    }
    for (QPushButton* b : buttons) {
        b->setGeometry(left, b->y(), need, b->height());
        left += need + gap;
    }
}

} // namespace

frmRun::frmRun(platform::Files& files, platform::Shell& shell, platform::Registry& registry,
               platform::Ui& ui, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_files(files), m_shell(shell), m_registry(registry), m_ui(ui) {
    setObjectName(QStringLiteral("frmRun"));
    setWindowTitle(tr("Run"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("system-run"),
                                   style()->standardIcon(QStyle::SP_ComputerIcon)));
    setFixedSize(controls::twipsToPixels(5070, this), controls::twipsToPixels(1515, this));

    Label1 = new QLabel(tr("Enter The Location Of The  File You Wish To Run, Or "
                           "Click On Browse To Locate File:"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    place(*Label1, 240, 120, 4215, 495);

    txtLocation = new QLineEdit(this);
    txtLocation->setObjectName(QStringLiteral("txtLocation"));
    place(*txtLocation, 120, 600, 4815, 285);
    Label1->setBuddy(txtLocation); // the field's name for a screen reader

    cmdOk = new QPushButton(tr("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    place(*cmdOk, 1920, 1080, 975, 375);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    place(*cmdCancel, 3000, 1080, 975, 375);
    cmdBrowse = new QPushButton(tr("&Browse"), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    place(*cmdBrowse, 4080, 1080, 975, 375);
    // Works on left-to-right positions and may change the dialog's width, so it has to run before
    // the mirroring and the centring below.
    widenButtons(*this, {cmdOk, cmdCancel, cmdBrowse});

    connect(txtLocation, &QLineEdit::textChanged, this, &frmRun::txtLocation_Change);
    connect(cmdOk, &QPushButton::clicked, this, &frmRun::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmRun::cmdCancel_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmRun::cmdBrowse_Click);

    Form_Load();

    controls::mirrorForRightToLeft(this);
    // Centred on the screen the owner is on.
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // move() sets the corner of the frame, not of the client area, so the frame's rectangle is
        // the one centred.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

// setText raises textChanged only when the text differs. An empty folder put into the empty box
// raises nothing, and Ok would stay enabled without the direct call.
void frmRun::Form_Load() {
    txtLocation->setText(m_files.programFolder());
    txtLocation_Change(); // the rule holds from the start, for an empty text too
}

// The text is not trimmed, so a single space counts as text.
void frmRun::txtLocation_Change() {
    cmdOk->setEnabled(!txtLocation->text().isEmpty());
}

void frmRun::cmdBrowse_Click() {
    // Cancelling is not an error: the box just keeps its text.
    const std::optional<QString> chosen =
        m_ui.openFileDialog(tr("Browse For File"), tr("All Files (*.*)|*.*|"), QString());
    // A cancelled dialog and an empty path are treated alike. A new text raises textChanged, which
    // updates Ok.
    if (chosen && !chosen->isEmpty())
        txtLocation->setText(*chosen);
}

// The dialog closes after the call, not before, because it is passed as the owner and must still
// be open for it. No result is looked at, so a location that could not be opened does not keep the
// dialog up for another try.
void frmRun::cmdOk_Click() {
    openForUser(m_shell, m_files, m_registry, m_ui, this, txtLocation->text());
    accept();
}

void frmRun::cmdCancel_Click() {
    reject();
}

} // namespace tq
