#include "platform/NativeNames.h"
#include "platform/linux/LinuxShell.h"
#include "support/FakePlatform.h"
#include "support/NativeFiles.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace tq::platform {
namespace {

using test::readNative;

std::string withoutDate(const std::string& info) {
    return info.substr(0, info.find("DeletionDate="));
}

// gio (GLib's tool) run with the fake platform's temp folder as its data home, so its home
// trash is the fake Recycle Bin.
struct Gio {
    explicit Gio(test::FakePlatform& p) : dataHome(QString::fromStdString(p.tempRoot())) {}
    QByteArray run(const QStringList& args, int* exitCode = nullptr) {
        QProcess gio;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        gio.setProcessEnvironment(env);
        gio.setProcessChannelMode(QProcess::MergedChannels);
        gio.start(QStringLiteral("gio"), args);
        gio.waitForFinished(30000);
        if (exitCode)
            *exitCode = gio.exitCode();
        return gio.readAll();
    }
    QString dataHome;
};

// Files trashed by gio show in our Recycle Bin and go for good with their record; files we
// trash carry the same record gio writes, and gio lists them with their original path where
// it can list the trash (that needs the desktop's virtual file systems).
TEST(TrashInterop, WithGio) {
    if (QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty())
        GTEST_SKIP() << "gio is not installed";
    test::FakePlatform p;
    Gio gio(p);
    LinuxShell shell(p.drives(), p.ui(), p.clock(), ::getuid());
    const std::string c = p.tempRoot() + "/C/";
    const std::string latin = "caf\xE9 by gio.txt";
    std::ofstream(c + latin) << "g";
    int exitCode = -1;
    const QByteArray out = gio.run({QStringLiteral("trash"), decodeName(c + latin)}, &exitCode);
    if (exitCode != 0) {
        // gio takes its arguments as text; a name that is not UTF-8 goes through a URI.
        gio.run({QStringLiteral("trash"),
                 QStringLiteral("file://") +
                     QString::fromLatin1(QByteArray::fromStdString(c + latin).toPercentEncoding(
                         "/"))},
                &exitCode);
    }
    ASSERT_EQ(exitCode, 0) << out.toStdString();
    const QString name = decodeName(latin);
    EXPECT_TRUE(p.files().exists(QStringLiteral("C:\\RECYCLED\\") + name));
    shell.deletePermanently(QStringLiteral("C:\\RECYCLED\\") + name);
    EXPECT_FALSE(p.files().exists(QStringLiteral("C:\\RECYCLED\\") + name));
    EXPECT_TRUE(readNative(p.tempRoot() + "/Trash/info/" + latin + ".trashinfo").empty());

    // The same file trashed by gio and by us: the same record but for the time.
    const std::string plain = "x y+z.txt";
    std::ofstream(c + plain) << "1";
    gio.run({QStringLiteral("trash"), QString::fromStdString(c + plain)}, &exitCode);
    ASSERT_EQ(exitCode, 0);
    const std::string byGio = readNative(p.tempRoot() + "/Trash/info/" + plain + ".trashinfo");
    shell.deletePermanently(QStringLiteral("C:\\RECYCLED\\") + QString::fromStdString(plain));
    std::ofstream(c + plain) << "2";
    p.fakeUi().messageAnswers = {MsgResult::Yes};
    FileOperation op;
    op.operation = fo::Delete;
    op.flags = fof::AllowUndo;
    op.from = {QStringLiteral("C:\\") + QString::fromStdString(plain)};
    EXPECT_EQ(shell.fileOperation(op), 0);
    EXPECT_EQ(withoutDate(readNative(p.tempRoot() + "/Trash/info/" + plain + ".trashinfo")),
              withoutDate(byGio));

    const QByteArray listing =
        gio.run({QStringLiteral("list"), QStringLiteral("-a"), QStringLiteral("trash::orig-path"),
                 QStringLiteral("trash://")},
                &exitCode);
    if (exitCode != 0) {
        std::cout << "[  NOTE    ] gio cannot list trash:// here (" << listing.trimmed().toStdString()
                  << "); the records were compared instead\n";
        return;
    }
    EXPECT_TRUE(listing.contains(QByteArray::fromStdString("trash::orig-path=" + c + plain)))
        << listing.toStdString();
}

} // namespace
} // namespace tq::platform
