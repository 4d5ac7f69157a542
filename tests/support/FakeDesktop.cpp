/*
 * Test doubles that log each request as text in a public list and then answer from public fields,
 * so a test sets the fields first and reads the lists afterwards. Recording comes before a
 * configured failure is thrown or returned, so refused calls are logged too. The shell link fake
 * also touches the disk, turning drive paths into native ones through the drives it was given, so
 * that later listings find real files.
 */
#include "support/FakeDesktop.h"

#include "platform/Failure.h"
#include "platform/linux/LinuxShellLinks.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tq::test {

using namespace platform;

namespace {
QString flag(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

bool FakeDesktop::setScreenSaverActive(bool active) {
    calls << QStringLiteral("setScreenSaverActive(%1)").arg(flag(active));
    return screenSaverAnswer;
}

void FakeDesktop::setDesktopIconsVisible(bool visible) {
    calls << QStringLiteral("setDesktopIconsVisible(%1)").arg(flag(visible));
}

void FakeDesktop::setTaskbarVisible(bool visible) {
    calls << QStringLiteral("setTaskbarVisible(%1)").arg(flag(visible));
}

DisplayChange FakeDesktop::changeDisplayMode(const DisplayMode& mode) {
    calls << QStringLiteral("changeDisplayMode(%1x%2x%3)")
                 .arg(mode.width)
                 .arg(mode.height)
                 .arg(mode.bitsPerPixel);
    return changeAnswer;
}

void FakeSystem::startProgram(const QString& commandLine) {
    started << commandLine;
    if (startFails)
        throw Failure(errors::FileNotFound, errorText(errors::FileNotFound));
}

void FakeSystem::openTerminal(const QString& folder) {
    // The hook runs before the folder is recorded: while it blocks, `terminals` does not yet show
    // the call.
    if (beforeTerminal)
        beforeTerminal(folder);
    terminals << folder;
    if (terminalFails)
        throw Failure(errors::FileNotFound, errorText(errors::FileNotFound));
}

int32_t FakeShellLinks::createShellLink(const QString& group, const QString& name,
                                        const QString& target, const QString& arguments) {
    created << group + u'|' + name + u'|' + target + u'|' + arguments;
    if (createAnswer == 0)
        return 0;
    // Parents are made before children because mkdir creates one level at a time; its result is
    // ignored, since the folders may exist from an earlier link.
    const std::string folder = m_drives.map()->toNative(QStringLiteral("C:\\WINDOWS"));
    ::mkdir(folder.c_str(), 0755);
    ::mkdir((folder + "/Start Menu").c_str(), 0755);
    ::mkdir((folder + "/Start Menu/Programs").c_str(), 0755);
    const std::string link = m_drives.map()->toNative(
        QStringLiteral("C:\\WINDOWS\\Start Menu\\Programs\\") + name + linkExtension);
    const int fd = ::open(link.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const QByteArray bytes = target.toUtf8();
    if (fd >= 0) {
        (void)!::write(fd, bytes.constData(), size_t(bytes.size()));
        ::close(fd);
    }
    return createAnswer;
}

int FakeShellLinks::moveLink(const QString& from, const QString& to, bool& aborted) {
    moves << from + QStringLiteral(" -> ") + to;
    aborted = moveAborted;
    if (moveAnswer != 0 || moveAborted)
        return moveAnswer;
    const std::string source = m_drives.map()->toNative(from);
    const std::string destination = m_drives.map()->toNative(to);
    // Without this return the link would find its own name taken and be renamed to a numbered one.
    if (source == destination)
        return 0;
    for (int n = 1;; ++n) {
        const std::string candidate = numberedName(destination, n);
        struct stat st {};
        // lstat does not follow symbolic links, so even a dangling one counts as taken and is not
        // overwritten by the rename. Any lstat failure ends the search; if the folder is missing,
        // the rename then fails and its errno is returned.
        if (::lstat(candidate.c_str(), &st) == 0)
            continue;
        return ::rename(source.c_str(), candidate.c_str()) == 0 ? 0 : errno;
    }
}

bool FakeShellLinks::announceLink(const QString& folder, const QString& name,
                                  const QString& target) {
    announced << folder + u'|' + name + u'|' + target;
    return true;
}

} // namespace tq::test
