// The Find dialog's controls, laid out in a grid that follows the dialog's size, and their
// events.
#include "controls/Twips.h"
#include "find/FindRules.h"
#include "find/frmFind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

namespace tq::find {

namespace {

template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The results list hands right-button releases to the dialog, which pops the menu up for the
// row the press made current.
class ResultsView : public QTreeView {
public:
    ResultsView(frmFind& dialog) : QTreeView(&dialog), m_dialog(dialog) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QTreeView::mouseReleaseEvent(event);
        m_dialog.ListView1_MouseUp(event->button(), event->globalPosition().toPoint());
    }

private:
    frmFind& m_dialog;
};

} // namespace

// Named, the pattern with Search; Look in, the root, with New Search; Text inside, the text,
// with Close; Case Sensitive under the text it concerns; the results below, taking what room
// the dialog is given.
void frmFind::buildControls() {
    using controls::twipsToPixels;
    Label1 = named(new QLabel(tr("Named"), this), "Label1");
    txtExt = named(new QComboBox(this), "txtExt");
    txtExt->setEditable(true);
    txtExt->setInsertPolicy(QComboBox::NoInsert);
    txtExt->addItems(standardPatterns());
    txtExt->setEditText(QStringLiteral("*.*"));
    Label1->setBuddy(txtExt);
    txtExt->lineEdit()->setAccessibleName(tr("Named")); // the label names the box, not its field
    cmdFind = named(new QPushButton(tr("&Search"), this), "cmdFind");
    cmdFind->setDefault(true);
    lblPath = named(new QLabel(tr("&Look in"), this), "lblPath");
    txtPath = named(new QLineEdit(this), "txtPath");
    txtPath->setPlaceholderText(tr("the root of the current drive"));
    lblPath->setBuddy(txtPath);
    cmdClear = named(new QPushButton(tr("&New Search"), this), "cmdClear");
    lblText = named(new QLabel(tr("&Text inside"), this), "lblText");
    txtText = named(new QLineEdit(this), "txtText");
    txtText->setPlaceholderText(tr("any file, whatever it holds"));
    lblText->setBuddy(txtText);
    cmdUnload = named(new QPushButton(tr("&Close"), this), "cmdUnload");
    chkMatchCase = named(new QCheckBox(tr("Case Sensitive"), this), "chkMatchCase");

    ListView1 = named(new ResultsView(*this), "ListView1");
    ListView1->setAccessibleName(tr("Files Found"));
    ListView1->setModel(m_results);
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setUniformRowHeights(true); // a long list stays cheap to grow and scroll
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionsClickable(false);
    for (int column = 0; column < 5; ++column)
        ListView1->setColumnWidth(column, twipsToPixels(1440, this));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtExt, 0, 1);
    grid->addWidget(cmdFind, 0, 2);
    grid->addWidget(lblPath, 1, 0);
    grid->addWidget(txtPath, 1, 1);
    grid->addWidget(cmdClear, 1, 2);
    grid->addWidget(lblText, 2, 0);
    grid->addWidget(txtText, 2, 1);
    grid->addWidget(cmdUnload, 2, 2);
    grid->addWidget(chkMatchCase, 3, 1);
    grid->addWidget(ListView1, 4, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
    setSizeGripEnabled(true);

    mnuResult = named(new QMenu(this), "mnuResult");
    mnuOpenResult = mnuResult->addAction(tr("&Open"));
    mnuOpenResult->setObjectName(QStringLiteral("mnuOpenResult"));
    mnuShowInFolder = mnuResult->addAction(tr("Show in &Folder"));
    mnuShowInFolder->setObjectName(QStringLiteral("mnuShowInFolder"));

    // Wider and taller than the design's 7320 x 4275 twips, which held only the pattern and
    // the list; centred on the screen.
    resize(QSize(twipsToPixels(9600, this), twipsToPixels(6600, this)).expandedTo(sizeHint()));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(cmdFind, &QPushButton::clicked, this, &frmFind::cmdFind_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmFind::cmdClear_Click);
    connect(cmdUnload, &QPushButton::clicked, this, &frmFind::cmdUnload_Click);
    connect(ListView1, &QTreeView::activated, this, [this] { ListView1_DblClick(); });
    connect(mnuOpenResult, &QAction::triggered, this, [this] { mnuOpenResult_Click(); });
    connect(mnuShowInFolder, &QAction::triggered, this, [this] { mnuShowInFolder_Click(); });
    connect(ListView1->header(), &QHeaderView::sectionResized, this, [this](int column) {
        if (!m_fittingColumns && column >= 0 && column < 5)
            m_widthSetByHand[column] = true;
    });
}

} // namespace tq::find
