// The program's own start, as main() does it, ended at the window's first paint.
#include "FirstPaint.h"
#include "app/frmFileManager.h"
#include "jobs/ThreadExecutor.h"
#include "platform/linux/FontConfigWarmUp.h"
#include "platform/linux/LinuxPlatform.h"
#include "zipengine/ZipEngine.h"

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    tq::platform::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tamsel Quillon"));
    const auto platform = tq::platform::makeLinuxPlatform(tq::platform::libzipServices());
    fonts.wait();
    tq::jobs::ThreadExecutor executor;
    tq::frmFileManager window(*platform, executor);
    FirstPaint probe(window, sinceMain);
    window.show();
    return QApplication::exec();
}
