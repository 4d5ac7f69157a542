// The viewer's controls at their places (in twips), and their events.
#include "controls/CaptionFit.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/FileListBox.h"
#include "controls/Twips.h"
#include "imaging/ScrollBars.h"
#include "imaging/StartPicture.h"
#include "imaging/frmImageViewer.h"
#include "window/ListBoxReads.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace tq::imaging {

namespace {

// Names the widget, sets its geometry and hands it back, so a control is created and placed in one
// expression. The widget needs its parent first: the position is relative to it, and its scale
// turns twips into pixels. At 96 dpi a pixel is 15 twips, so a width of 2295 becomes 153 pixels.
template <typename W> W* place(W* widget, const char* name, QRect twips) {
    const QWidget* ref = widget->parentWidget();
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(
        controls::twipsToPixels(twips.x(), ref), controls::twipsToPixels(twips.y(), ref),
        controls::twipsToPixels(twips.width(), ref), controls::twipsToPixels(twips.height(), ref));
    return widget;
}

// The bar counts in twips, as movePicture expects when it turns the value back into pixels. Its
// wide range is provisional: showPicture sets the real maximum whenever the bar is shown.
QScrollBar* scrollBar(QWidget* parent, Qt::Orientation orientation, int minimum,
                      const ScrollSteps& steps) {
    auto* bar = new QScrollBar(orientation, parent);
    bar->setRange(minimum, 32767);
    bar->setSingleStep(steps.line);
    bar->setPageStep(steps.page);
    bar->setValue(minimum);
    return bar;
}

} // namespace

// Runs from the constructor before the timer and the slide show exist. The order matters: controls
// first, then the start picture, which needs the fit box, the bars and the corner button, and the
// connections last, so that no handler meets a control not yet made.
void frmImageViewer::buildControls() {
    setFixedSize(controls::twipsToPixels(10725, this), controls::twipsToPixels(7485, this));
    lblCurrentFile = place(new QLabel(this), "lblCurrentFile", {0, 0, 10695, 255});
    // A path is shown as it is spelled; with Qt's automatic detection, a name holding markup could
    // be drawn as rich text.
    lblCurrentFile->setTextFormat(Qt::PlainText);
    Drive1 = place(new controls::DriveListBox(m_services.drives, listBoxReads(m_executor), this),
                   "Drive1", {0, 240, 2295, 315});
    Dir1 = place(new controls::DirListBox(m_services.files, listBoxReads(m_executor), this), "Dir1",
                 {0, 600, 2295, 2565});
    Combo1 = place(new QComboBox(this), "Combo1", {0, 3240, 2295, 315});
    Combo1->setEditable(true);
    // Text typed and confirmed with Enter does not become an entry, so the list keeps the patterns
    // Form_Load adds.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // No label names the box or its field for a screen reader.
    const QString pattern = QCoreApplication::translate("frmImageViewer", "File Pattern");
    Combo1->setAccessibleName(pattern);
    Combo1->lineEdit()->setAccessibleName(pattern);
    Check1 =
        place(new QCheckBox(QCoreApplication::translate("frmImageViewer", "Loop SlideShow"), this),
              "Check1", {360, 3600, 1575, 255});
    // Under the slide show's box, where the file box gives up a row.
    chkFitToWindow =
        place(new QCheckBox(QCoreApplication::translate("frmImageViewer", "Fit to window"), this),
              "chkFitToWindow", {360, 3870, 1905, 255});
    chkFitToWindow->setChecked(true);
    File1 = place(new controls::FileListBox(m_services.files, listBoxReads(m_executor), this),
                  "File1", {0, 4140, 2295, 2835});
    // Several files can be marked for the slide show, while the picture shown follows the single
    // current entry.
    File1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cmdSlideShow =
        place(new QPushButton(QCoreApplication::translate("frmImageViewer", "&Slide Show"), this),
              "cmdSlideShow", {0, 6960, 975, 255});
    cmdStopSlideShow = place(
        new QPushButton(QCoreApplication::translate("frmImageViewer", "&End SlideShow"), this),
        "cmdStopSlideShow", {960, 6960, 1335, 255});
    // The check box may use the rest of the column before its caption has to shrink.
    Check1->resize(std::min(Check1->sizeHint().width(), Combo1->geometry().right() - Check1->x()),
                   Check1->height());
    controls::fitCaptions({Check1});
    controls::fitCaptions({cmdSlideShow, cmdStopSlideShow});
    cmdExit = place(new QPushButton(QCoreApplication::translate("frmImageViewer", "E&xit"), this),
                    "cmdExit", {0, 7200, 2295, 255});
    Picture1 = place(new QFrame(this), "Picture1", {2280, 240, 8175, 6975});
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    Picture1->setBackgroundRole(QPalette::Dark);
    Picture1->setAutoFillBackground(true);
    // The picture sits inside the frame's border, which stays drawn over its edges.
    auto* inner = new QWidget(Picture1);
    inner->setObjectName(QStringLiteral("Picture1Inner"));
    // Taken after the frame style and line width are set, as both decide the contents rectangle.
    // At 96 dpi the frame is 545 by 465 pixels, and a border of 2 on each side leaves 541 by 461.
    inner->setGeometry(Picture1->contentsRect());
    // As a child of the inner widget the label is clipped there when movePicture gives it negative
    // offsets. This size only serves the start picture; showPicture resizes the label for each
    // picture.
    Picture2 = place(new QLabel(inner), "Picture2", {0, 0, 7875, 1020});
    Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Steps in proportion to the frame: a wheel click moves a large photo a good way.
    const QSize frame = Picture1->contentsRect().size();
    HS = place(scrollBar(this, Qt::Horizontal, 1,
                         scrollSteps(controls::pixelsToTwips(frame.width(), this))),
               "HS", {2280, 7200, 8175, 255});
    VS = place(scrollBar(this, Qt::Vertical, 0,
                         scrollSteps(controls::pixelsToTwips(frame.height(), this))),
               "VS", {10440, 240, 255, 6975});
    // Fills the corner where the two bars meet; disabled, it takes neither clicks nor focus.
    cmdNothing = place(new QPushButton(this), "cmdNothing", {10440, 7200, 255, 255});
    cmdNothing->setEnabled(false);
    // Push buttons in a QDialog are auto-default, so Enter pressed in another control could
    // otherwise set one off.
    for (QPushButton* b : {cmdSlideShow, cmdStopSlideShow, cmdExit, cmdNothing})
        b->setAutoDefault(false);

    setPicture(startPicture(Picture2->size(), QApplication::windowIcon(), devicePixelRatioF()));

    mnuProp = new QMenu(QCoreApplication::translate("frmImageViewer", "File Properties"), this);
    mnuProp->setObjectName(QStringLiteral("mnuProp"));
    mnuChangeBackground =
        mnuProp->addAction(QCoreApplication::translate("frmImageViewer", "Display As Background"));
    mnuChangeBackground->setObjectName(QStringLiteral("mnuChangeBackground"));
    // Hidden until File1_MouseUp finds a name ending in ".bmp".
    mnuChangeBackground->setVisible(false);
    mnuProperties = mnuProp->addAction(QCoreApplication::translate("frmImageViewer", "Properties"));
    mnuProperties->setObjectName(QStringLiteral("mnuProperties"));
    mnuDelete = mnuProp->addAction(QCoreApplication::translate("frmImageViewer", "Delete"));
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));

    connect(Drive1, &controls::DriveListBox::driveChanged, this, [this] { Drive1_Change(); });
    connect(Dir1, &controls::DirListBox::pathChanged, this, [this] { Dir1_Change(); });
    // Only a choice by the user emits this signal, so filling the box in Form_Load does not set
    // the pattern a second time.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    // Comes for keyboard moves as well as clicks, and also while the list is refilled. Refills by
    // the viewer are held off by m_filling, those that finish later by fillingLate(), and an
    // emptied list by the null check; otherwise a refill could load a picture nobody chose.
    connect(File1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
        if (current && !m_filling && !File1->fillingLate())
            File1_Click();
    });
    // Mouse events of a list arrive at its viewport, not at the list itself.
    File1->viewport()->installEventFilter(this);
    Picture1->installEventFilter(this);
    // Works from the picture kept at its own size, so ticking and unticking loses no detail.
    connect(chkFitToWindow, &QCheckBox::toggled, this, [this] { showPicture(); });
    connect(HS, &QScrollBar::valueChanged, this, [this] { HS_Change(); });
    connect(VS, &QScrollBar::valueChanged, this, [this] { VS_Change(); });
    connect(cmdSlideShow, &QPushButton::clicked, this, [this] { cmdSlideShow_Click(); });
    connect(cmdStopSlideShow, &QPushButton::clicked, this, [this] { cmdStopSlideShow_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(mnuChangeBackground, &QAction::triggered, this,
            [this] { mnuChangeBackground_Click(); });
    connect(mnuProperties, &QAction::triggered, this, [this] { mnuProperties_Click(); });
    connect(mnuDelete, &QAction::triggered, this, [this] { mnuDelete_Click(); });
}

} // namespace tq::imaging
