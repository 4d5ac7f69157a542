#include "imaging/frmImageViewer.h"

#include "common/Helpers.h"
#include "controls/DirListBox.h"
#include "controls/DriveListBox.h"
#include "controls/FileListBox.h"
#include "controls/Twips.h"
#include "imaging/PictureLoader.h"
#include "imaging/ScrollBars.h"
#include "jobs/Executor.h"
#include "platform/Clock.h"
#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "platform/Ui.h"
#include "platform/Wallpaper.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

namespace tq::imaging {

namespace {
QString title() {
    return QCoreApplication::translate("frmImageViewer", "Image Viewer");
}
} // namespace

frmImageViewer::frmImageViewer(const ImageViewerServices& services, jobs::Executor& executor,
                               int& slideIndex, ViewerShell shell, QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      m_services(services), m_executor(executor), m_shell(std::move(shell)),
      m_pictureLimit(pictureByteLimit(services.system.physicalMemory())),
      m_calls(std::make_unique<jobs::Caller>()), m_picture(std::make_unique<jobs::Ticket>()) {
    setObjectName(QStringLiteral("frmImageViewer"));
    setWindowTitle(title());
    setModal(true);
    buildControls();

    Timer1 = services.clock.makeTimer();
    Timer1->setInterval(0);
    SlideShow::Outlets outlets;
    outlets.setLabel = [this](const QString& text) { lblCurrentFile->setText(text); };
    outlets.showSlide = [this](const QString& name) { ShowSlide(folderPath(name)); };
    outlets.setRunning = [this](bool running) {
        cmdSlideShow->setEnabled(!running);
        cmdStopSlideShow->setEnabled(running);
    };
    outlets.loop = [this] { return Check1->isChecked(); };
    m_slides = std::make_unique<SlideShow>(*Timer1, slideIndex, std::move(outlets));

    // The folder the program was started in, and its drive.
    controls::showFolderOrRoot(*Drive1, *Dir1, services.files.currentDirectory());
    m_drive = Drive1->drive();
    m_filling = true;
    try {
        File1->setPath(Dir1->path());
    } catch (const platform::Failure&) {
    }
    m_filling = false;
    Form_Load();
}

frmImageViewer::~frmImageViewer() {
    if (m_busy)
        m_services.ui.setBusyCursor(false); // the picture on its way is dropped with the viewer
}

// The room inside the frame's border, in pixels.
QSize frmImageViewer::frameSize() const {
    return Picture1->contentsRect().size();
}

QString frmImageViewer::folderPath(const QString& name) const {
    return AddBackslash(Dir1->path()) + name;
}

void frmImageViewer::Form_Load() {
    cmdStopSlideShow->setEnabled(false);
    for (const char* pattern : {"*.jpg", "*.bmp", "*.gif", "*.pcx", "*.png"})
        Combo1->addItem(QString::fromLatin1(pattern));
    m_filling = true;
    File1->setPattern(QStringLiteral("*.jpg"));
    m_filling = false;
    lblCurrentFile->setText(AddBackslash(Dir1->path()));
}

void frmImageViewer::Drive1_Change() {
    if (m_revertingDrive)
        return;
    // The drive's "current folder": where the program started when it is on that drive.
    const QString root = Drive1->driveRoot();
    const QString current = m_services.files.currentDirectory();
    const QString folder = current.startsWith(root, Qt::CaseInsensitive) ? current : root;
    // A drive that does not answer in time is shown, or refused, when it does.
    auto shown = [this] { m_drive = Drive1->drive(); };
    auto failed = [this, root, folder](const platform::Failure& failure) {
        driveNotShown(root, folder, failure);
    };
    try {
        if (Dir1->setPath(folder, {.shown = shown, .failed = failed}))
            shown();
    } catch (const platform::Failure& failure) {
        failed(failure);
    }
}

void frmImageViewer::driveNotShown(const QString& root, const QString& folder,
                                   const platform::Failure& failure) {
    const QString text =
        failure.code == platform::errors::DiskNotReady
            ? QCoreApplication::translate("frmImageViewer", "Drive %1 is not ready.")
                  .arg(root.left(2))
            : QCoreApplication::translate("frmImageViewer", "Cannot open %1: %2")
                  .arg(folder, failure.description);
    m_services.ui.messageBox(text, title(), platform::MsgButtons::OkOnly,
                             platform::MsgIcon::Exclamation);
    m_revertingDrive = true;
    Drive1->setDrive(m_drive);
    m_revertingDrive = false;
}

void frmImageViewer::Dir1_Change() {
    lblCurrentFile->setText(AddBackslash(Dir1->path()));
    m_filling = true;
    try {
        File1->setPath(Dir1->path());
    } catch (const platform::Failure&) {
        // The folder box read it a moment ago; a folder gone since leaves the list as it was.
    }
    m_filling = false;
}

void frmImageViewer::Combo1_Click() {
    const QString text = Combo1->currentText();
    if (text.isEmpty())
        return;
    static const QStringList known = {QStringLiteral("*.bmp"), QStringLiteral("*.jpg"),
                                      QStringLiteral("*.pcx"), QStringLiteral("*.gif"),
                                      QStringLiteral("*.png")};
    m_filling = true;
    File1->setPattern(known.contains(text) ? text : QStringLiteral("*."));
    m_filling = false;
}

void frmImageViewer::File1_Click() {
    // The entry just made current: a mouse press moves the current entry before it selects it.
    const QListWidgetItem* current = File1->currentItem();
    const QString name = current ? current->text() : QString();
    const QString path = AddBackslash(File1->path()) + name;
    if (!m_busy)
        m_services.ui.setBusyCursor(true);
    m_busy = true;
    decode(path, [this, name, path](QImage image, const QString& error) {
        showChosen(name, path, std::move(image), error);
    });
}

void frmImageViewer::decode(const QString& path,
                            std::function<void(QImage image, const QString& error)> show) {
    struct Decoded {
        QImage image;
        QString error;
    };
    m_picture->abandon();
    auto decoded = std::make_shared<Decoded>();
    jobs::Call call;
    call.volume = jobs::Executor::volumeOf(path);
    call.work = [decoded, files = &m_services.files, system = &m_services.system, path,
                 limit = m_pictureLimit] {
        decoded->image = loadPicture(*files, path, &decoded->error, limit, system);
    };
    call.done = [this, decoded, show = std::move(show)] {
        if (m_busy)
            m_services.ui.setBusyCursor(false);
        m_busy = false;
        show(std::move(decoded->image), decoded->error);
    };
    call.ticket = m_picture.get();
    m_executor.run(*m_calls, std::move(call));
}

void frmImageViewer::showChosen(const QString& name, const QString& path, QImage image,
                                const QString& error) {
    const bool shown = !image.isNull();
    // Handed over, not shared: the pixmap takes the pixels without a copy.
    if (shown)
        setPicture(std::move(image));
    else
        clearPicture(); // not the last picture under this file's name
    lblCurrentFile->setText(path);
    if (!shown)
        m_services.ui.messageBox(
            QCoreApplication::translate("frmImageViewer", "Cannot show %1: %2").arg(name, error),
            title(), platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation);
}

void frmImageViewer::ShowSlide(const QString& path) {
    // A slide that cannot be shown is skipped without a message; the show goes on.
    decode(path, [this](QImage image, const QString&) {
        if (image.isNull())
            clearPicture();
        else
            setPicture(std::move(image));
    });
}

void frmImageViewer::setPicture(QImage image) {
    m_shown = QPixmap::fromImage(std::move(image));
    showPicture();
}

// A fitted picture stands at the frame's corner with no bars. At its own size a bar shows where
// the picture is larger than the frame and reaches its far edge and no further; a hidden bar
// keeps its range and value, so the offset stays as it was.
void frmImageViewer::showPicture() {
    const QSize frame = frameSize();
    const QSize own = m_shown.deviceIndependentSize().toSize();
    const QSize size = chkFitToWindow->isChecked() ? fittedSize(own, frame) : own;
    if (size == own) {
        Picture2->setPixmap(m_shown);
    } else {
        // Scaled to the screen's own pixels: on a high-density screen a fitted photo keeps
        // the detail it has rather than being scaled down and blown up again.
        const qreal scale = devicePixelRatioF();
        QPixmap fitted = m_shown.scaled((QSizeF(size) * scale).toSize(), Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(scale);
        Picture2->setPixmap(fitted);
    }
    Picture2->resize(size);
    const BarsShown bars = barsFor(size, frame);
    VS->setVisible(bars.vertical);
    HS->setVisible(bars.horizontal);
    cmdNothing->setVisible(bars.corner);
    if (bars.vertical)
        VS->setMaximum(scrollMaximum(controls::pixelsToTwips(size.height(), this),
                                     controls::pixelsToTwips(frame.height(), this), VS->minimum()));
    if (bars.horizontal)
        HS->setMaximum(scrollMaximum(controls::pixelsToTwips(size.width(), this),
                                     controls::pixelsToTwips(frame.width(), this), HS->minimum()));
    movePicture();
}

void frmImageViewer::clearPicture() {
    m_shown = QPixmap();
    Picture2->clear();
    Picture2->resize(0, 0);
    for (QWidget* bar :
         {static_cast<QWidget*>(VS), static_cast<QWidget*>(HS), static_cast<QWidget*>(cmdNothing)})
        bar->hide();
}

void frmImageViewer::movePicture() {
    if (chkFitToWindow->isChecked()) {
        Picture2->move(0, 0);
        return;
    }
    Picture2->move(-controls::twipsToPixels(HS->value(), this),
                   -controls::twipsToPixels(VS->value(), this));
}

// The wheel over the picture turns its bars as over the bars themselves: down and up the
// vertical one, across the horizontal one when turned sideways, with Shift, or when only that
// bar shows. Fine-grained wheels add up to whole clicks.
void frmImageViewer::scrollByWheel(const QWheelEvent& wheel) {
    const QPoint delta = wheel.angleDelta();
    const bool across =
        delta.x() != 0 || wheel.modifiers().testFlag(Qt::ShiftModifier) || VS->isHidden();
    QScrollBar* bar = across ? HS : VS;
    if (bar->isHidden())
        return;
    m_wheelAngle += delta.x() != 0 ? delta.x() : delta.y();
    const int clicks = m_wheelAngle / 120;
    m_wheelAngle -= clicks * 120;
    bar->setValue(bar->value() - clicks * QApplication::wheelScrollLines() * bar->singleStep());
}

void frmImageViewer::HS_Change() {
    movePicture();
}
void frmImageViewer::VS_Change() {
    movePicture();
}

void frmImageViewer::cmdSlideShow_Click() {
    QStringList names;
    for (const QListWidgetItem* item : File1->selectedItems())
        names << item->text();
    // With nothing selected the list is empty, so the first tick finds no slide and ends the show,
    // or lets it tick on when the loop box is checked.
    m_slides->start(names);
}

void frmImageViewer::cmdStopSlideShow_Click() {
    m_slides->stop();
}

void frmImageViewer::cmdExit_Click() {
    close();
}

void frmImageViewer::Timer1_Timer() {
    // The same step the timer's own handler takes, so a call from here moves the show on by one
    // slide.
    m_slides->tick();
}

void frmImageViewer::File1_MouseUp(Qt::MouseButton button, const QPoint& globalPos) {
    if (button != Qt::RightButton || File1->fileName().isEmpty())
        return;
    mnuChangeBackground->setVisible(File1->fileName().endsWith(QStringLiteral(".bmp")));
    m_services.ui.popupMenu(*mnuProp, globalPos);
}

void frmImageViewer::mnuChangeBackground_Click() {
    if (!m_services.wallpaper.setWallpaper(folderPath(File1->fileName())))
        m_services.ui.messageBox(
            QCoreApplication::translate("frmImageViewer", "Unable To Display ") +
            File1->fileName() +
            QCoreApplication::translate(
                "frmImageViewer",
                " As Background: This Desktop Has No Background Setting To Change"));
}

void frmImageViewer::mnuProperties_Click() {
    const intptr_t code =
        m_shell.showProperties ? m_shell.showProperties(folderPath(File1->fileName()), this) : 0;
    if (code <= 32)
        m_services.ui.messageBox(
            QCoreApplication::translate("frmImageViewer", "Error In Properties Window"),
            QCoreApplication::translate("frmImageViewer", "Error"));
}

void frmImageViewer::mnuDelete_Click() {
    // The lists are read again once the delete has ended, which may be after this returns.
    const auto listAgain = [viewer = QPointer<frmImageViewer>(this)] {
        if (!viewer)
            return;
        viewer->Dir1->refreshFolders();
        viewer->m_filling = true;
        viewer->File1->refreshFiles();
        viewer->m_filling = false;
    };
    if (m_shell.shellDelete)
        m_shell.shellDelete({folderPath(File1->fileName())}, listAgain);
    else
        listAgain();
}

bool frmImageViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Picture1 && event->type() == QEvent::Wheel) {
        scrollByWheel(*static_cast<QWheelEvent*>(event));
        return true;
    }
    // The menu works on the file last clicked: a right button neither selects nor moves the
    // current entry, and its release opens the menu.
    if (watched == File1->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        return true;
    if (watched == File1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        File1_MouseUp(mouse->button(), mouse->globalPosition().toPoint());
        return mouse->button() == Qt::RightButton;
    }
    return QDialog::eventFilter(watched, event);
}

void frmImageViewer::closeEvent(QCloseEvent* event) {
    // The pointer is back to normal before the window goes, whichever way it is closed.
    unsetCursor();
    QDialog::closeEvent(event);
}

} // namespace tq::imaging
