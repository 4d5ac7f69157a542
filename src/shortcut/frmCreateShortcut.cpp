/*
 * Builds the dialog's controls by hand and turns their events into calls on the ShortcutMaker it
 * owns. The text fields are the working state: a quick-access tick and the folder browser both end
 * by writing txtShortcutDir, and creating reads name, folder and target back from the fields. An
 * event filter on the two editable fields refuses forbidden characters in the name and queues a
 * check of the folder once the focus has left it. The check only warns and brings the user back;
 * the maker makes the link and reports its own failures.
 */
#include "shortcut/frmCreateShortcut.h"

#include "controls/ColourContrast.h"
#include "controls/DialogPlacement.h"
#include "controls/Twips.h"
#include "platform/Ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace tq {

using controls::placeTwips;
using controls::twipsToPixels;
using platform::MsgButtons;
using platform::MsgIcon;

QString BadNameCharacterMessage() {
    return QCoreApplication::translate(
               "frmCreateShortcut",
               "A filename cannot contain any of the following characters:\r\n\r\n") +
           QString(30, u' ') + QStringLiteral("/ \\ : * ? \" < > |");
}

frmCreateShortcut::frmCreateShortcut(platform::Files& files, platform::ShellLinks& links,
                                     platform::Ui& ui, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_ui(ui), m_maker(files, links, ui) {
    setObjectName(QStringLiteral("frmCreateShortcut"));
    setWindowTitle(tr("Create Shortcut"));
    // Mirroring and centring follow because they work on the positions and the size set here.
    buildControls();
    controls::mirrorForRightToLeft(this);
    controls::centreOnScreen(this);
}

void frmCreateShortcut::buildControls() {
    // A twip is 1/1440 inch: at 96 dots per inch 15 make a pixel, so this is 375 by 254 pixels.
    setFixedSize(twipsToPixels(5625, this), twipsToPixels(3810, this));
    // The helpers translate captions when the control is made; QT_TR_NOOP at the calls only marks
    // the text for the translation tools. Positions are relative to the parent.
    const auto label = [](QWidget* parent, const char* name, const char* caption, int l, int t,
                          int w, int h) {
        auto* text = new QLabel(tr(caption), parent);
        text->setObjectName(QLatin1String(name));
        text->setAlignment(Qt::AlignCenter);
        placeTwips(text, l, t, w, h);
        return text;
    };
    const auto field = [](QWidget* parent, const char* name, int l, int t, int w, int h) {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QLatin1String(name));
        placeTwips(edit, l, t, w, h);
        return edit;
    };
    const auto button = [](QWidget* parent, const char* name, const char* caption, int l, int t,
                           int w, int h) {
        auto* b = new QPushButton(tr(caption), parent);
        b->setObjectName(QLatin1String(name));
        // Dialog buttons are auto-default otherwise, and a focused one would take Enter for
        // itself. With this off, Enter on Reset or Exit still goes to the default button.
        b->setAutoDefault(false);
        placeTwips(b, l, t, w, h);
        return b;
    };

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    placeTwips(Frame2, 120, 0, 5415, 1935);
    lblExename = label(Frame2, "lblExename", QT_TR_NOOP("Path and File Name For Shortcut:"), 165,
                       120, 4770, 285);
    txtExename = field(Frame2, "txtExename", 120, 360, 5130, 285);
    // Disabled for the user only: the opener still fills it with setText, and creating reads the
    // target from it.
    txtExename->setEnabled(false);
    lblShortcutName = label(Frame2, "lblShortcutName", QT_TR_NOOP("Enter Name For Shortcut:"), 165,
                            720, 4770, 285);
    txtShortcutName = field(Frame2, "txtShortcutName", 120, 960, 5130, 285);
    lblShortcutDir = label(Frame2, "lblShortcutDir",
                           QT_TR_NOOP("Enter Directory For Shortcut To Be Created Or Browse:"), 165,
                           1305, 4890, 270);
    txtShortcutDir = field(Frame2, "txtShortcutDir", 120, 1560, 4770, 285);
    cmdShortcutPathDialog = button(Frame2, "cmdShortcutPathDialog", "...", 4920, 1560, 375, 285);
    // The labels name their fields for a screen reader; "..." names nothing.
    lblExename->setBuddy(txtExename);
    lblShortcutName->setBuddy(txtShortcutName);
    lblShortcutDir->setBuddy(txtShortcutDir);
    cmdShortcutPathDialog->setAccessibleName(tr("Browse For Folder"));

    Frame1 = new QGroupBox(tr("Quick Access"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The caption's dark blue, lightened where the theme's window is too dark to read it on.
    const QColor title =
        controls::readableOn(QColor(0x00, 0x00, 0xC0), palette().color(QPalette::Window));
    Frame1->setStyleSheet(
        QStringLiteral("QGroupBox::title { color: %1; }").arg(title.name(QColor::HexRgb)));
    placeTwips(Frame1, 120, 1920, 5415, 1335);
    // One row of the quick-access table. `box` is the address of the member pointer to fill in,
    // positions are twips inside Frame1, and `subfolder` begins with a backslash because it is
    // appended straight to WindowsDir.
    struct Box {
        QCheckBox** box;
        const char* name;
        const char* caption;
        int left, top, width, height;
        bool captionLeft;
        const char* subfolder;
    };
    // The rows must not outnumber m_boxes, which holds seven and is indexed below without a bounds
    // check. Their order is also the order Tab visits the boxes.
    const Box boxes[] = {
        {&chkDesktop, "chkDesktop", QT_TR_NOOP("&Desktop"), 120, 240, 1215, 255, false,
         "\\Desktop"},
        {&chkStartmenu, "chkStartmenu", QT_TR_NOOP("&Start Menu"), 120, 600, 1215, 255, false,
         "\\Start Menu"},
        {&chkPrograms, "chkPrograms", QT_TR_NOOP("&Programs"), 120, 960, 1215, 195, false,
         "\\Start Menu\\Programs"},
        {&chkQuickLaunchBar, "chkQuickLaunchBar", QT_TR_NOOP("Quick Launch Bar"), 1680, 600, 1695,
         255, false, "\\Application Data\\Microsoft\\Internet Explorer\\Quick Launch"},
        {&chkStartup, "chkStartup", QT_TR_NOOP("S&tartup"), 3960, 240, 1335, 255, true,
         "\\Start Menu\\Programs\\Startup"},
        {&chkAccessories, "chkAccessories", QT_TR_NOOP("&Accessories"), 3960, 600, 1335, 255, true,
         "\\Start Menu\\Programs\\Accessories"},
        {&chkFavorites, "chkFavorites", QT_TR_NOOP("&Favorites"), 3960, 960, 1335, 255, true,
         "\\Favorites"},
    };
    size_t i = 0;
    for (const Box& b : boxes) {
        auto* box = new QCheckBox(tr(b.caption), Frame1);
        box->setObjectName(QLatin1String(b.name));
        // The right column's boxes show their caption before the tick, towards the middle
        // (the left column's, once right to left mirrors the columns).
        if (b.captionLeft)
            box->setLayoutDirection(isRightToLeft() ? Qt::LeftToRight : Qt::RightToLeft);
        // Raises a lower row to 255 twips, as for Programs with its 195.
        placeTwips(box, b.left, b.top, b.width, std::max(b.height, 255));
        // The design widths were measured for a smaller system font: a caption stays whole,
        // the box growing away from its tick (the columns leave room for it).
        if (const int extra = box->sizeHint().width() - box->width(); extra > 0)
            box->setGeometry(b.captionLeft ? box->x() - extra : box->x(), box->y(),
                             box->width() + extra, box->height());
        *b.box = box;
        m_boxes[i++] = box;
        const QString subfolder = QLatin1String(b.subfolder);
        // toggled also fires for setChecked, so code that ticks a box fills the folder too.
        // Unticking does nothing here, which lets quickAccessTicked and Reset clear boxes without
        // touching the folder or calling back in.
        connect(box, &QCheckBox::toggled, this, [this, box, subfolder](bool ticked) {
            if (ticked)
                quickAccessTicked(box, subfolder);
        });
    }

    cmdCreateShortcut =
        button(this, "cmdCreateShortcut", QT_TR_NOOP("&Create Shortcut"), 120, 3405, 1650, 375);
    cmdReset = button(this, "cmdReset", QT_TR_NOOP("&Reset"), 1800, 3405, 2055, 375);
    cmdExit = button(this, "cmdExit", QT_TR_NOOP("E&xit"), 3880, 3405, 1650, 375);
    cmdCreateShortcut->setDefault(true); // Enter in a field creates, as the first button

    connect(cmdCreateShortcut, &QPushButton::clicked, this,
            &frmCreateShortcut::cmdCreateShortcut_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmCreateShortcut::cmdReset_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmCreateShortcut::cmdExit_Click);
    connect(cmdShortcutPathDialog, &QPushButton::clicked, this,
            &frmCreateShortcut::cmdShortcutPathDialog_Click);
    txtShortcutName->installEventFilter(this);
    txtShortcutDir->installEventFilter(this);
}

// Keeps at most one box ticked while still allowing none, which an exclusive button group would
// not. The folder field is overwritten whatever it held: with WindowsDir "C:\Windows", ticking
// Startup gives "C:\Windows\Start Menu\Programs\Startup".
void frmCreateShortcut::quickAccessTicked(QCheckBox* box, const QString& subfolder) {
    for (QCheckBox* other : m_boxes)
        if (other != box)
            other->setChecked(false);
    txtShortcutDir->setText(WindowsDir() + subfolder);
}

bool frmCreateShortcut::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtShortcutName && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        static const QString forbidden = QStringLiteral("\"*/:<>?\\|");
        // Arrow and modifier keys carry no text, so the size test lets them through and keeps
        // text[0] in range.
        if (text.size() == 1 && forbidden.contains(text[0])) {
            m_ui.messageBox(BadNameCharacterMessage(), QString(), MsgButtons::OkOnly,
                            MsgIcon::Critical);
            return true; // the key is discarded
        }
    } else if (watched == txtShortcutDir && event->type() == QEvent::FocusOut) {
        // Leaving for another window (or a message box) is not leaving the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // Qt has already moved the focus when it sends FocusOut, so this is the widget gaining
            // it, or null. The QPointer turns null if that widget is destroyed before the queued
            // call runs, and the call is dropped if the dialog goes first.
            QWidget* next = QApplication::focusWidget();
            // After the focus change has finished, so the message box does not interrupt it.
            QMetaObject::invokeMethod(
                this, [this, next = QPointer<QWidget>(next)] { txtShortcutDir_LostFocus(next); },
                Qt::QueuedConnection);
        }
    }
    // FocusOut is passed on as well, so the field still does its own handling of it.
    return QDialog::eventFilter(watched, event);
}

void frmCreateShortcut::txtShortcutDir_LostFocus(QWidget* next) {
    // Browsing is about to offer another folder, so the old text is not complained of.
    if (next == cmdShortcutPathDialog)
        return;
    // A folder that cannot be listed counts as not found, since the failure comes back as false.
    if (m_maker.FileOrDirExists(std::nullopt, txtShortcutDir->text()))
        return;
    m_ui.messageBox(tr("Path Not Found\r\n\r\n") + txtShortcutDir->text(), QString(),
                    MsgButtons::OkOnly, MsgIcon::Information);
    // A button pressed to leave the field lost its click to the message.
    if (auto* button = qobject_cast<QPushButton*>(next))
        button->setDown(false);
    // With the wrong path selected, typing replaces it. The focus returns to the field, so leaving
    // it again repeats the check.
    txtShortcutDir->selectAll();
    txtShortcutDir->setFocus(Qt::OtherFocusReason);
}

void frmCreateShortcut::cmdShortcutPathDialog_Click() {
    // The field takes the focus from the button first, so that the chosen folder is checked when
    // the user moves on. Cancelling the browser gives no value and leaves the text alone.
    txtShortcutDir->setFocus(Qt::OtherFocusReason);
    if (const std::optional<QString> folder =
            m_ui.browseForFolder(tr("Select a folder for Shortcut")))
        txtShortcutDir->setText(*folder);
}

void frmCreateShortcut::cmdCreateShortcut_Click() {
    platform::Ui& ui = m_ui;
    // Only emptiness is tested here, the name first. Each early return leaves the dialog open with
    // the focus on the field to fill in.
    if (txtShortcutName->text().isEmpty()) {
        ui.messageBox(tr("Please enter a Shortcut Name. Eg... Notepad"), QString(),
                      MsgButtons::OkOnly, MsgIcon::Question);
        txtShortcutName->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (txtShortcutDir->text().isEmpty()) {
        ui.messageBox(tr("Please enter a Directory to create you new shortcut in."
                         "\r\n\r\nEg... C:\\Windows\\Desktop"),
                      QString(), MsgButtons::OkOnly, MsgIcon::Question);
        txtShortcutDir->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_maker.CreateShortcut(txtShortcutDir->text(), txtShortcutName->text(), txtExename->text(),
                           QString());
    // Reached whether or not the link was made: CreateShortcut returns no result and has already
    // shown any failure.
    accept();
}

// The target stays, because it came from the selected row and cannot be typed again.
void frmCreateShortcut::cmdReset_Click() {
    txtShortcutName->clear();
    txtShortcutDir->clear();
    for (QCheckBox* box : m_boxes)
        box->setChecked(false);
}

void frmCreateShortcut::cmdExit_Click() {
    reject();
}

} // namespace tq
