// The clipboard between this program and the desktop's other file managers, on a real X server:
// ctest runs this program under Xvfb, with Qt's X11 platform.
#include "commands/ClipboardCommands.h"
#include "platform/DragSource.h"
#include "platform/linux/QtClipboard.h"
#include "support/FakePlatform.h"
#include "support/context/FakeFileManagerContext.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <fstream>

#include <gtest/gtest.h>

namespace tq {
namespace {

const QString ScriptPath =
    QStringLiteral(TQ_TESTS_DIR) + QStringLiteral("/clipboard/put_files_on_clipboard.py");

// Runs a program to its end while this one goes on answering the X server (so it can serve the
// clipboard the program reads); what it wrote, or nullopt when it failed.
std::optional<QByteArray> runServed(const QString& program, const QStringList& arguments) {
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // A guard against a reader that never ends, not a wait for it.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    loop.exec();
    if (process.state() != QProcess::NotRunning || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

std::optional<QByteArray> readClipboard(const char* target) {
    return runServed(QStringLiteral("xclip"),
                     {"-o", "-selection", "clipboard", "-t", QLatin1String(target)});
}

class ClipboardInterop : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (ctest runs this under Xvfb)";
        for (const char* tool : {"xclip", "python3"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh)";
        platform.useClipboard(std::make_unique<platform::QtClipboard>(platform.drives()));
        installClipboardCommands(ctx.commands(), ctx);
        platform.makeTree({{"C:\\src\\a b.txt", 3}, {"C:\\src\\c.txt", 7}, {"C:\\dst\\"}});
        // A Latin-1 name, which is no UTF-8: made from its bytes.
        const std::string native = platform.native("C:\\src") + "/r\xE9sum\xE9.doc";
        std::ofstream(native) << "12345";
        latin1 = *platform.drives().map()->toVirtual(native);
    }
    void TearDown() override {
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished();
        }
    }

    QByteArray url(const QString& path) { return platform::fileUrlOfNative(platform.native(path)); }
    // Another file manager's copy or cut of `paths`, held on the clipboard by `other`.
    void putByAnotherProgram(const char* verb, const QStringList& paths) {
        QStringList arguments{ScriptPath, QLatin1String(verb)};
        for (const QString& path : paths)
            arguments << QString::fromLatin1(url(path));
        other.start(QStringLiteral("python3"), arguments);
        ASSERT_TRUE(other.waitForReadyRead(20000)) << other.readAllStandardError().toStdString();
        ASSERT_EQ(other.readLine().trimmed(), "ready");
    }

    test::FakePlatform platform;
    test::FakeFileManagerContext ctx{platform};
    QProcess other;
    QString latin1; // the program's path of src's Latin-1 name
};

// Files another file manager cut are on the clipboard for us, by their program paths (a name
// that is not UTF-8 included); Paste moves them here and empties the clipboard, which ends the
// other program's hold on it.
TEST_F(ClipboardInterop, PastesWhatAnotherFileManagerCut) {
    putByAnotherProgram("cut", {"C:\\src\\a b.txt", latin1});
    EXPECT_EQ(platform.clipboard().files(),
              (platform::FileList{{"C:\\src\\a b.txt", latin1}, true}));
    ctx.showFolder("C:\\dst\\");
    ctx.choose("mnuPaste");
    EXPECT_TRUE(platform.files().exists("C:\\dst\\a b.txt"));
    EXPECT_TRUE(platform.files().exists("C:\\dst\\" + latin1.mid(7)));
    EXPECT_FALSE(platform.files().exists("C:\\src\\a b.txt"));
    EXPECT_TRUE(other.waitForFinished(20000)) << "the other program still holds the clipboard";
    EXPECT_FALSE(platform.clipboard().files());
}

// A copy another file manager made pastes as a copy: the files stay where they were.
TEST_F(ClipboardInterop, PastesWhatAnotherFileManagerCopied) {
    putByAnotherProgram("copy", {"C:\\src\\c.txt"});
    ctx.showFolder("C:\\dst\\");
    ctx.choose("mnuPaste");
    EXPECT_TRUE(platform.files().exists("C:\\dst\\c.txt"));
    EXPECT_TRUE(platform.files().exists("C:\\src\\c.txt"));
    EXPECT_EQ(platform.clipboard().files(), (platform::FileList{{"C:\\src\\c.txt"}, false}));
}

// What we copy and cut, the other file managers read: their GNOME list with the verb first,
// the URL list, and for a cut KDE's marker.
TEST_F(ClipboardInterop, OtherFileManagersReadWhatWeCopy) {
    ctx.list.setCheckBoxes(true);
    ctx.showFolder("C:\\src\\");
    for (int row = 0; row < ctx.list.items().rowCountOf(); ++row)
        if (ctx.list.items().cell(row, 0) != "c.txt")
            ctx.list.items().setChecked(row, true);
    ctx.choose("mnuCopy");
    const QByteArray a = url("C:\\src\\a b.txt");
    const QByteArray r = url(latin1);
    EXPECT_EQ(readClipboard("x-special/gnome-copied-files"), "copy\n" + a + '\n' + r);
    EXPECT_EQ(readClipboard("text/uri-list"), a + "\r\n" + r + "\r\n");

    ctx.choose("mnuCut");
    EXPECT_EQ(readClipboard("x-special/gnome-copied-files"), "cut\n" + a + '\n' + r);
    EXPECT_EQ(readClipboard("application/x-kde-cutselection"), "1");
}

} // namespace
} // namespace tq
