#pragma once

#include "imaging/SlideShow.h"

#include <QDialog>
#include <QPixmap>

#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QWheelEvent;

namespace tq::controls {
class DirListBox;
class DriveListBox;
class FileListBox;
} // namespace tq::controls
namespace tq::jobs {
class Caller;
class Executor;
class Ticket;
} // namespace tq::jobs
namespace tq::platform {
class Clock;
class Drives;
struct Failure;
class Files;
class System;
class Timer;
class Ui;
class Wallpaper;
} // namespace tq::platform

namespace tq::imaging {

// What the viewer's context menu asks of the shell: the properties sheet of a file (the shell's
// instance code, 32 or less on failure) and sending files to the Recycle Bin, which calls
// `deleted` once it has ended (later, when it runs off the window's thread).
struct ViewerShell {
    std::function<intptr_t(const QString& path, QWidget* owner)> showProperties;
    std::function<void(const QStringList& paths, std::function<void()> deleted)> shellDelete;
};

// The services the viewer uses; six, so one struct rather than six constructor arguments.
struct ImageViewerServices {
    platform::Files& files;
    platform::Drives& drives;
    platform::Clock& clock;
    platform::System& system;
    platform::Wallpaper& wallpaper;
    platform::Ui& ui;
};

// The Image Viewer: drive, folder and pattern choice, the picture in a scrolling frame (fitted
// into it while "Fit to window" is ticked, as it is at load; else at its own size), the slide
// show, and a context menu on the file box (wallpaper, properties, delete). A picture that
// cannot be shown leaves the frame empty. A picture that would take more memory than
// pictureByteLimit allows on this machine is not decoded: choosing it shows why, as for any
// picture that cannot be shown. Pictures are read and decoded
// through the executor: one that comes within its moment is shown before the click returns, a
// later one when it comes (with the hourglass meanwhile), unless another was chosen since.
// The handlers are public so tests drive the window without its event loop.
class frmImageViewer : public QDialog {
public:
    // `slideIndex` lives as long as the program, so a show goes on where it stopped. The lists'
    // reads go through `executor`, which outlives the viewer.
    frmImageViewer(const ImageViewerServices& services, jobs::Executor& executor, int& slideIndex,
                   ViewerShell shell, QWidget* owner = nullptr);
    ~frmImageViewer() override;

    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void Combo1_Click();
    void File1_Click();
    void File1_MouseUp(Qt::MouseButton button, const QPoint& globalPos);
    void HS_Change();
    void VS_Change();
    void cmdSlideShow_Click();
    void cmdStopSlideShow_Click();
    void cmdExit_Click();
    void Timer1_Timer();
    void mnuChangeBackground_Click();
    void mnuProperties_Click();
    void mnuDelete_Click();

    // Loads the picture at `path` into Picture2 and nothing else; a picture that cannot be
    // shown is skipped.
    void ShowSlide(const QString& path);
    // The slide show's names (the hidden sorted list).
    const QStringList& List2() const { return m_slides->names(); }
    // The frame's inner area in pixels.
    QSize frameSize() const;

    QLabel* lblCurrentFile = nullptr;
    controls::DriveListBox* Drive1 = nullptr;
    controls::DirListBox* Dir1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* chkFitToWindow = nullptr;
    controls::FileListBox* File1 = nullptr;
    QPushButton* cmdSlideShow = nullptr;
    QPushButton* cmdStopSlideShow = nullptr;
    QPushButton* cmdExit = nullptr;
    QFrame* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    QScrollBar* HS = nullptr;
    QScrollBar* VS = nullptr;
    QPushButton* cmdNothing = nullptr;
    QMenu* mnuProp = nullptr;
    QAction* mnuChangeBackground = nullptr;
    QAction* mnuProperties = nullptr;
    QAction* mnuDelete = nullptr;
    std::unique_ptr<platform::Timer> Timer1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // A drive whose folder could not be read: says so, and the drive box goes back.
    void driveNotShown(const QString& root, const QString& folder,
                       const platform::Failure& failure);
    // Reads and decodes `path` through the executor and hands the picture (null, with the
    // reason, when it cannot be shown) to `show`; a picture still on its way is dropped.
    void decode(const QString& path, std::function<void(QImage image, const QString& error)> show);
    void showChosen(const QString& name, const QString& path, QImage image, const QString& error);
    // The picture shown, at its own size; showPicture puts it in the frame as "Fit to window"
    // asks, clearPicture leaves the frame empty.
    void setPicture(QImage image);
    void showPicture();
    void clearPicture();
    QString folderPath(const QString& name) const;
    void movePicture();
    void scrollByWheel(const QWheelEvent& wheel);

    ImageViewerServices m_services;
    jobs::Executor& m_executor;
    ViewerShell m_shell;
    int64_t m_pictureLimit; // bytes one decoded picture may take
    std::unique_ptr<SlideShow> m_slides;
    QPixmap m_shown;               // the picture shown, at its own size
    int m_wheelAngle = 0;          // of a wheel turned less than a click so far
    QString m_drive;               // the drive box's last good choice
    bool m_filling = false;        // the file box is being refilled by us
    bool m_revertingDrive = false; // the drive box goes back after a failed change
    std::unique_ptr<jobs::Caller> m_calls;
    std::unique_ptr<jobs::Ticket> m_picture; // the picture on its way
    bool m_busy = false; // the hourglass is shown for a chosen picture on its way
};

} // namespace tq::imaging
