#include "app/frmFileManager.h"
#include "platform/LinuxPlatform.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tamsel Quillon"));
    QGuiApplication::setDesktopFileName(QStringLiteral("tamsel-quillon"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tamsel-quillon"),
                                                 QIcon(QStringLiteral(":/tamsel-quillon.svg"))));

    const auto platform = tq::platform::makeLinuxPlatform();
    tq::frmFileManager window(*platform);
    window.show();
    return QApplication::exec();
}
