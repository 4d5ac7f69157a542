// The shell's open and properties verbs on Linux.
#include "platform/Drives.h"
#include "platform/Failure.h"
#include "platform/NativeNames.h"
#include "platform/linux/LaunchCounterparts.h"
#include "platform/linux/LinuxShell.h"
#include "platform/linux/MimeAssociations.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

namespace tq::platform {

namespace {

bool isVerb(const QString& verb, const char* name) {
    return verb.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// ShellExecute's parameters as one command line, split as a shell would split words (quotes
// group) but never run through one.
std::vector<std::string> argumentsOf(const QString& parameters) {
    std::vector<std::string> arguments;
    for (const QString& word : QProcess::splitCommand(parameters))
        arguments.push_back(encodeName(word));
    return arguments;
}

bool isUrl(const QString& text) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
    return scheme.match(text).hasMatch();
}

// "FileManager.exe" (any case) in the folder our executable was started from names us.
bool isOwnProgram(const std::string& native) {
    const size_t slash = native.find_last_of('/');
    if (slash == std::string::npos)
        return false;
    const QString name = decodeName(std::string_view(native).substr(slash + 1));
    const std::string folder = slash == 0 ? std::string("/") : native.substr(0, slash);
    return name.compare(QLatin1String("FileManager.exe"), Qt::CaseInsensitive) == 0 &&
           folder == QCoreApplication::applicationDirPath().toStdString();
}

bool isBareName(const QString& text) {
    return !text.isEmpty() && !text.contains(u'\\') && !text.contains(u'/') && !text.contains(u':');
}

} // namespace

// Our program takes native paths on its command line: a word naming a place of a drive the map
// holds ("C:\Data\") is handed on as that place's native path.
std::vector<std::string> ownProgramArguments(const DriveMap& map, const QString& parameters) {
    static const QRegularExpression drivePath(QStringLiteral("^[A-Za-z]:(\\\\|$)"));
    std::vector<std::string> arguments;
    for (const QString& word : QProcess::splitCommand(parameters)) {
        if (drivePath.match(word).hasMatch()) {
            try {
                arguments.push_back(map.toNative(word));
                continue;
            } catch (const Failure&) {
                // No drive of that letter: the word goes as it is.
            }
        }
        arguments.push_back(encodeName(word));
    }
    return arguments;
}

intptr_t LinuxShell::execute(QWidget* /*owner*/, const QString& verb, const QString& file,
                             const QString& parameters, const QString& directory,
                             int /*showCommand*/) {
    if (!verb.isEmpty() && !isVerb(verb, "open"))
        return LinuxOpener::NoAssociation;
    const std::shared_ptr<const DriveMap> snapshot = m_drives.map();
    const DriveMap& map = *snapshot;
    std::string folder;
    if (!directory.isEmpty()) {
        try {
            folder = map.toNative(directory);
        } catch (const Failure&) {
            return LinuxOpener::PathNotFound;
        }
    }
    const std::vector<std::string> arguments = argumentsOf(parameters);
    // The launch bar's Windows programs are the desktop's browser, editor, paint program and
    // word processor here, found afresh each time (the user may have chosen others meanwhile).
    if (const std::optional<LaunchRole> role = launchRoleOf(file))
        return startCounterpart(*role, MimeAssociations::forSession(), folder, arguments);
    if (isUrl(file))
        return m_opener.openUrl(file.toStdString(), folder);
    if (isBareName(file))
        return m_opener.openFromPath(encodeName(file), folder, arguments);

    std::string native;
    try {
        native = map.toNative(file);
    } catch (const Failure& failure) {
        return failure.code == errors::FileNotFound ? LinuxOpener::FileNotFound
                                                    : LinuxOpener::PathNotFound;
    }
    if (isOwnProgram(native)) {
        // /proc/self/exe, resolved in the new process, is our binary even when the file was
        // replaced or renamed since we started.
        std::vector<std::string> argv{"tamsel-quillon"};
        const std::vector<std::string> own = ownProgramArguments(map, parameters);
        argv.insert(argv.end(), own.begin(), own.end());
        const int err = LinuxOpener::spawnDetached("/proc/self/exe", argv, folder, false);
        return err == 0 ? LinuxOpener::Started : LinuxOpener::NoAssociation;
    }
    return m_opener.open(native, folder, arguments);
}

bool LinuxShell::executeEx(ShellExecuteInfo& info) {
    if (isVerb(info.lpVerb, "properties")) {
        PropertySheetHost* host = propertySheetHost();
        if (!host)
            info.hInstApp = LinuxOpener::NoAssociation;
        else
            info.hInstApp = host->showPropertySheet(info.lpFile, info.hwnd)
                                ? LinuxOpener::Started
                                : LinuxOpener::FileNotFound;
    } else {
        info.hInstApp = execute(info.hwnd, info.lpVerb, info.lpFile, info.lpParameters,
                                info.lpDirectory, info.nShow);
    }
    return info.hInstApp > 32;
}

} // namespace tq::platform
