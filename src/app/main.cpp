#include "app/AfterFirstPaint.h"
#include "app/CommandLine.h"
#include "app/ShowInFolder.h"
#include "app/StartLocation.h"
#include "app/frmFileManager.h"
#include "jobs/ThreadExecutor.h"
#include "platform/linux/DBusFileManagerService.h"
#include "platform/linux/FontConfigWarmUp.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/StartWarmUps.h"
#include "platform/linux/Translations.h"
#include "platform/linux/ZipModuleServices.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char** argv) {
    using Action = tq::CommandLineRequest::Action;
    const auto answer = [](const tq::CommandLineRequest& request) {
        const QByteArray text = request.text.toLocal8Bit();
        std::fputs(text.constData(), request.action == Action::Fail ? stderr : stdout);
        return request.action == Action::Fail ? 1 : 0;
    };
    // --help and --version answer before any window exists, so they work without a display.
    const tq::CommandLineRequest first = tq::parseCommandLine(tq::argumentTexts(argc, argv));
    if (first.action == Action::Help || first.action == Action::Version)
        return answer(first);

    // The fonts' catalogue and the mounted volumes are read meanwhile, while the toolkit
    // connects to the display.
    tq::platform::FontConfigWarmUp fonts;
    tq::platform::DrivesReadAhead drives;
    QApplication app(argc, argv); // takes Qt's own options out of argv
    // The session's bus is reached meanwhile too, while the window is built, and the picture
    // formats' plugins are loaded.
    const std::jthread bus = tq::platform::warmUpSessionBus();
    const std::jthread imageFormats = tq::platform::warmUpImageFormats();
    const tq::CommandLineRequest request = tq::parseCommandLine(tq::argumentTexts(argc, argv));
    if (request.action != Action::Run)
        return answer(request);
    // The user's language, before the first text is made.
    const tq::platform::Translations translations(tq::platform::messagesLanguages());
    QApplication::setApplicationName(QStringLiteral("Tamsel Quillon"));
    QApplication::setApplicationVersion(tq::programVersion());
    QGuiApplication::setDesktopFileName(QStringLiteral("tamsel-quillon"));

    const auto platform = tq::platform::makeLinuxPlatform(
        tq::platform::moduleZipServices(tq::platform::zipModulePaths()), drives.take());
    std::optional<tq::FolderTarget> start;
    if (request.location) {
        // A location that names no place the drive map holds (a remote URL) starts as a folder
        // that is gone would: on the process's current directory.
        start = tq::locationTarget(platform->system(), platform->drives(), platform->files(),
                                   *request.location);
        if (!start) {
            const QByteArray text =
                (QCoreApplication::translate("main", "tamsel-quillon: not a local folder: ") +
                 *request.location + u'\n')
                    .toLocal8Bit();
            std::fputs(text.constData(), stderr);
            start = tq::FolderTarget{platform->files().currentDirectory(), QString()};
        }
    }
    fonts.wait(); // before the window's first text
    // Outlives the window; a worker parked on a volume that stopped answering is left behind.
    tq::jobs::ThreadExecutor executor;
    tq::frmFileManager window(*platform, executor, nullptr, start);
    // Other programs' "Show in folder" comes to this window while no other file manager
    // answers it.
    tq::ShowInFolder showInFolder(window);
    std::unique_ptr<tq::platform::FileManagerService> service;
    // What the window's first paint need not wait for comes right after it: the program's
    // picture (looked for through the icon theme's folders, then drawn at the sizes the desktop
    // takes) and the name on the session bus.
    tq::afterFirstPaint(window, [&] {
        QApplication::setWindowIcon(QIcon::fromTheme(
            QStringLiteral("tamsel-quillon"), QIcon(QStringLiteral(":/tamsel-quillon.svg"))));
        service = tq::platform::claimFileManagerService(showInFolder);
    });
    window.show();
    return QApplication::exec();
}
