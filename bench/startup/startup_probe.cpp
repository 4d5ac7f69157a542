// The program's own start, step by step as main() makes it, ended at the window's first paint.
#include "FirstPaint.h"
#include "app/AfterFirstPaint.h"
#include "app/CommandLine.h"
#include "app/ShowInFolder.h"
#include "app/frmFileManager.h"
#include "common/ProgramVersion.h"
#include "jobs/ThreadExecutor.h"
#include "platform/linux/DBusFileManagerService.h"
#include "platform/linux/FontConfigWarmUp.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/StartWarmUps.h"
#include "platform/linux/Translations.h"
#include "platform/linux/ZipModuleServices.h"

#include <QIcon>

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    // Parsed before QApplication exists, so a request other than Run ends with 1 before any of
    // Qt's own start is paid for.
    const tq::CommandLineRequest first = tq::parseCommandLine(tq::argumentTexts(argc, argv));
    if (first.action != tq::CommandLineRequest::Action::Run)
        return 1;
    tq::platform::FontConfigWarmUp fonts;
    tq::platform::DrivesReadAhead drives;
    QApplication app(argc, argv);
    // A jthread joins when destroyed, so the early return below and the end of main() both wait
    // for these threads while app still exists.
    const std::jthread bus = tq::platform::warmUpSessionBus();
    const std::jthread imageFormats = tq::platform::warmUpImageFormats();
    // Parsed again because QApplication takes the options it knows, such as -style, out of argc
    // and argv.
    const tq::CommandLineRequest request = tq::parseCommandLine(tq::argumentTexts(argc, argv));
    if (request.action != tq::CommandLineRequest::Action::Run || request.location)
        return 1; // the probe starts as a first run does, on no command line
    const tq::platform::Translations translations(tq::platform::messagesLanguages());
    QApplication::setApplicationName(QStringLiteral("Tamsel Quillon"));
    QApplication::setApplicationVersion(tq::programVersion());
    QGuiApplication::setDesktopFileName(QStringLiteral("tamsel-quillon"));
    const auto platform = tq::platform::makeLinuxPlatform(
        tq::platform::moduleZipServices(tq::platform::zipModulePaths()), drives.take());
    fonts.wait();
    tq::jobs::ThreadExecutor executor;
    tq::frmFileManager window(*platform, executor);
    tq::ShowInFolder showInFolder(window);
    // Declared outside the callback that fills it, so the service lasts until main() returns, and
    // after showInFolder, so it is destroyed before the object it was given.
    std::unique_ptr<tq::platform::FileManagerService> service;
    tq::afterFirstPaint(window, [&] {
        QApplication::setWindowIcon(QIcon::fromTheme(
            QStringLiteral("tamsel-quillon"), QIcon(QStringLiteral(":/tamsel-quillon.svg"))));
        service = tq::platform::claimFileManagerService(showInFolder);
    });
    // Installed before show(), so the first paint cannot slip past the filter; as the last local
    // it also goes before the window and timer it refers to.
    FirstPaint probe(window, sinceMain);
    window.show();
    return QApplication::exec();
}
