/*
 * A fixed-size dialog that asks for a name pattern and whether files, folders or both are shown.
 * The constructor builds the controls, which alone hold the choice: setChosen writes a ListFilter
 * into them and chosen reads one back. Ok and Cancel only end the dialog as accepted or rejected,
 * so after Cancel chosen still returns the abandoned edits.
 */
#include "find/frmFilters.h"

#include "controls/DialogPlacement.h"
#include "controls/Twips.h"
#include "find/FindRules.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace tq::find {

using controls::placeNamed;

frmFilters::frmFilters(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    using controls::twipsToPixels;
    setObjectName(QStringLiteral("frmFilters"));
    setWindowTitle(tr("Filter"));
    setFixedSize(twipsToPixels(5010), twipsToPixels(3675));
    // The size must be set before this, since rect().center() is half of it: subtracting it puts
    // the dialog's middle on the middle of the screen's available area.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Frame1 = placeNamed(new QGroupBox(tr("Show ONLY The Following Files"), this), "Frame1", 120,
                        120, 3255, 1455);
    Combo1 = placeNamed(new QComboBox(Frame1), "Combo1", 120, 360, 3015, 315);
    Combo1->setEditable(true);
    // A typed pattern is used without joining the list, which would otherwise take it in on Enter.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->addItems(standardPatterns());
    Combo1->setEditText(QStringLiteral("*.*"));
    // No label names the box or its field for a screen reader: the frame's caption is no name.
    Combo1->setAccessibleName(tr("File Pattern"));
    // lineEdit() is null while the box is not editable, so this must stay after setEditable(true).
    Combo1->lineEdit()->setAccessibleName(tr("File Pattern"));

    Frame2 = placeNamed(new QGroupBox(tr("Display In File List"), this), "Frame2", 120, 1920, 3255,
                        1575);
    optFilesandFolders = placeNamed(new QRadioButton(tr("Fil&es And Folders"), Frame2),
                                    "optFilesandFolders", 120, 360, 2535, 255);
    optFilesOnly = placeNamed(new QRadioButton(tr("&Files Only"), Frame2), "optFilesOnly", 120, 720,
                              2775, 255);
    optFoldersOnly = placeNamed(new QRadioButton(tr("F&olders Only"), Frame2), "optFoldersOnly",
                                120, 1080, 2895, 255);
    optFilesOnly->setChecked(true); // the three share their frame: one is always selected

    cmdOk = placeNamed(new QPushButton(tr("&Ok"), this), "cmdOk", 3480, 240, 1455, 375);
    cmdOk->setDefault(true);
    cmdCancel = placeNamed(new QPushButton(tr("&Cancel"), this), "cmdCancel", 3480, 720, 1455, 375);
    // A dialog's push buttons are auto-default and take over Enter when focused. With that off, Ok
    // stays the default even while Cancel has the focus.
    cmdCancel->setAutoDefault(false);
    connect(cmdOk, &QPushButton::clicked, this, &frmFilters::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFilters::cmdCancel_Click);
    controls::mirrorForRightToLeft(this);
}

ListFilter frmFilters::chosen() const {
    ListFilter filter;
    // For an editable box this is the field's text, whether or not the list holds it. " *.jpg "
    // gives "*.jpg", and a field of blanks falls back to "*.*", so the returned pattern is not
    // empty.
    filter.pattern = Combo1->currentText().trimmed();
    if (filter.pattern.isEmpty())
        filter.pattern = QStringLiteral("*.*");
    if (optFilesandFolders->isChecked())
        filter.show = ListFilter::Show::FilesAndFolders;
    else if (optFoldersOnly->isChecked())
        filter.show = ListFilter::Show::FoldersOnly;
    else
        filter.show = ListFilter::Show::FilesOnly;
    return filter;
}

void frmFilters::setChosen(const ListFilter& filter) {
    // Only the field's text changes, so a pattern absent from the list is shown as given.
    Combo1->setEditText(filter.pattern);
    switch (filter.show) {
    case ListFilter::Show::FilesAndFolders:
        optFilesandFolders->setChecked(true);
        break;
    case ListFilter::Show::FilesOnly:
        optFilesOnly->setChecked(true);
        break;
    case ListFilter::Show::FoldersOnly:
        optFoldersOnly->setChecked(true);
        break;
    }
}

void frmFilters::cmdOk_Click() {
    accept();
}

void frmFilters::cmdCancel_Click() {
    reject();
}

} // namespace tq::find
