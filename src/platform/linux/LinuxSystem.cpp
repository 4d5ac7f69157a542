/*
 * Answers questions about the machine from uname, the os-release file, the user database and
 * sysconf, and starts programs and terminals. Each query reads the system afresh and keeps
 * nothing. version() gathers the raw texts and leaves the parsing to linuxVersion(), which works
 * on its arguments alone. startProgram() and openTerminal() turn a path into a native one through
 * m_drives, check what is there, and report trouble by throwing Failure, while the queries return
 * an empty or zero value.
 */
#include "platform/linux/LinuxSystem.h"

#include "platform/Failure.h"
#include "platform/linux/LinuxOpener.h"
#include "platform/linux/MemoryPages.h"
#include "platform/linux/TerminalCommand.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace tq::platform {

OsVersion linuxVersion(const QByteArray& release, const QByteArray& version,
                       const QByteArray& osRelease) {
    OsVersion v;
    v.platformId = osplatform::Linux;
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?"));
    const QRegularExpressionMatch m = numbers.match(QString::fromUtf8(release));
    if (m.hasMatch()) {
        // A part the release lacks is captured as an empty string, which toUInt() turns into 0:
        // "6.1-rc2" gives 6, 1, 0.
        v.major = m.captured(1).toUInt();
        v.minor = m.captured(2).toUInt();
        v.build = m.captured(3).toUInt();
    }
    v.servicePack = QString::fromUtf8(version).left(127); // the record holds 128 with its NUL
    for (const QByteArray& line : osRelease.split('\n')) {
        if (!line.startsWith("PRETTY_NAME="))
            continue;
        // 12 is the length of "PRETTY_NAME=". Quotes come off only as a matching pair, so a lone
        // quote stays in the name.
        QByteArray value = line.mid(12).trimmed();
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        // Shell-style quoting: a backslash takes the next character literally.
        QByteArray plain;
        // The ++i steps over the backslash, so a\"b gives a"b. A backslash that ends the value has
        // nothing to take and is kept.
        for (qsizetype i = 0; i < value.size(); ++i)
            plain += value[i] == '\\' && i + 1 < value.size() ? value[++i] : value[i];
        v.systemName = QString::fromUtf8(plain);
    }
    return v;
}

OsVersion LinuxSystem::version() {
    utsname names{};
    ::uname(&names);
    QByteArray osRelease;
    // The first file that opens wins. If neither does, osRelease stays empty and linuxVersion()
    // sets no systemName.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly)) {
            osRelease = file.readAll();
            break;
        }
    }
    return linuxVersion(names.release, names.version, osRelease);
}

QString LinuxSystem::computerName() {
    // Zeroed, with the last byte held back from gethostname(), so the name is terminated even if
    // it was cut short.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return QString();
    return QString::fromUtf8(name);
}

QString LinuxSystem::userName() {
    if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_name)
        return QString::fromUtf8(user->pw_name);
    return QString();
}

int64_t LinuxSystem::physicalMemory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // sysconf() gives -1 for a value it cannot tell, hence 0 for unknown. The cast comes before
    // the multiplication so that a 32-bit long cannot overflow.
    return pages > 0 && pageSize > 0 ? int64_t(pages) * pageSize : 0;
}

void LinuxSystem::preferLargePages(void* data, size_t bytes) {
    platform::preferLargePages(data, bytes);
}

void LinuxSystem::startProgram(const QString& commandLine) {
    const QStringList words = QProcess::splitCommand(commandLine);
    if (words.isEmpty())
        throw Failure(errors::FileNotFound, errorText(errors::FileNotFound));
    const std::string native = m_drives.map()->toNative(words.front());
    struct stat st {};
    // The regular-file test is needed beside X_OK, because a folder one may enter passes X_OK too.
    if (::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        ::access(native.c_str(), X_OK) != 0)
        throw Failure(errors::FileNotFound, errorText(errors::FileNotFound));
    if (!QProcess::startDetached(QString::fromStdString(native), words.mid(1)))
        throw Failure(errors::FileNotFound, errorText(errors::FileNotFound));
}

void LinuxSystem::openTerminal(const QString& folder) {
    const std::string native = m_drives.map()->toNative(folder);
    struct stat st {};
    if (::stat(native.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw Failure(errors::PathNotFound, errorText(errors::PathNotFound));
    const std::string program =
        terminalProgram(qEnvironmentVariable("XDG_CURRENT_DESKTOP"), [](const std::string& name) {
            return !QStandardPaths::findExecutable(QString::fromStdString(name)).isEmpty();
        });
    // The folder is the terminal's working folder, not an argument: every terminal starts its
    // shell there, and no name is ever read by a shell of ours.
    if (program.empty() || LinuxOpener::spawnDetached(program, {program}, native, true) != 0)
        throw Failure(errors::FileNotFound, errorText(errors::FileNotFound));
}

} // namespace tq::platform
