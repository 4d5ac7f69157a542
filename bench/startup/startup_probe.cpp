// The program's own start, as main() does it, ended at the window's first paint.
#include "FirstPaint.h"
#include "app/frmFileManager.h"
#include "platform/FontConfigWarmUp.h"
#include "platform/LinuxPlatform.h"

int main(int argc, char** argv) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    tq::platform::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tamsel Quillon"));
    const auto platform = tq::platform::makeLinuxPlatform();
    fonts.wait();
    tq::frmFileManager window(*platform, nullptr, std::nullopt, {.volumeQueriesOffThread = true});
    FirstPaint probe(window, sinceMain);
    window.show();
    return QApplication::exec();
}
