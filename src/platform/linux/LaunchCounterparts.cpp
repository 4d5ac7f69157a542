/*
 * Maps four fixed Windows program paths to roles and starts the desktop's own program for a role.
 * A path becomes a role first; the role then picks MIME types, whose handlers are tried in order
 * until one yields a non-empty command line. An empty command means "nothing found" at each step,
 * and only the final start turns it into a return code. No state is kept, so associations are
 * looked up again on each start.
 */
#include "platform/linux/LaunchCounterparts.h"

#include "platform/linux/LinuxOpener.h"
#include "platform/linux/MimeAssociations.h"

#include <QStandardPaths>

namespace tq::platform {

namespace {

// Compares whole list items, case-sensitively: "Viewer" is not found in
// "Graphics;RasterGraphics;". A missing Categories key counts as no category.
bool hasCategory(const std::map<QString, QString>& entry, const char* category) {
    const auto it = entry.find(QStringLiteral("Categories"));
    return it != entry.end() &&
           it->second.split(u';', Qt::SkipEmptyParts).contains(QLatin1String(category));
}

std::vector<std::string> commandOf(const MimeAssociations& mime, const QString& id) {
    const std::map<QString, QString> entry = mime.entry(id);
    const auto exec = entry.find(QStringLiteral("Exec"));
    if (exec == entry.end())
        return {};
    std::vector<std::string> command = execArguments(exec->second, entry, mime.desktopFile(id));
    const auto terminal = entry.find(QStringLiteral("Terminal"));
    // An empty command stays empty; with the terminal put in front it would pass for a usable
    // handler. With Terminal=true, "vim" becomes "x-terminal-emulator -e vim".
    if (!command.empty() && terminal != entry.end() && terminal->second == u"true")
        command.insert(command.begin(), {"x-terminal-emulator", "-e"});
    return command;
}

// The first handler of the first type that has one, as long as `fits` takes it.
std::vector<std::string> firstHandler(const MimeAssociations& mime,
                                      std::initializer_list<const char*> types,
                                      bool (*fits)(const std::map<QString, QString>&) = nullptr) {
    // Type order outranks handler order: a later type is tried only when no handler of the earlier
    // ones gave a command. Handlers without a usable Exec are passed over.
    for (const char* type : types)
        for (const QString& id : mime.handlers(QLatin1String(type)))
            if (!fits || fits(mime.entry(id)))
                if (std::vector<std::string> command = commandOf(mime, id); !command.empty())
                    return command;
    return {};
}

bool editsPictures(const std::map<QString, QString>& entry) {
    return hasCategory(entry, "RasterGraphics") && !hasCategory(entry, "Viewer");
}

} // namespace

std::optional<LaunchRole> launchRoleOf(const QString& windowsPath) {
    const std::pair<const char*, LaunchRole> programs[] = {
        {"C:\\Program Files\\Iexplore.exe", LaunchRole::WebBrowser},
        {"C:\\Windows\\Notepad.exe", LaunchRole::TextEditor},
        {"C:\\Windows\\Pbrush.exe", LaunchRole::PaintProgram},
        {"C:\\Program Files\\Accessories\\Wordpad.exe", LaunchRole::WordProcessor},
    };
    // The whole path must match: "c:\windows\NOTEPAD.EXE" is the text editor,
    // "C:\Windows\System32\Notepad.exe" has no role.
    for (const auto& [path, role] : programs)
        if (windowsPath.compare(QLatin1String(path), Qt::CaseInsensitive) == 0)
            return role;
    return std::nullopt;
}

std::vector<std::string> counterpartCommand(LaunchRole role, const MimeAssociations& mime) {
    switch (role) {
    case LaunchRole::WebBrowser:
        if (auto command = firstHandler(mime, {"x-scheme-handler/http"}); !command.empty())
            return command;
        if (!QStandardPaths::findExecutable(QStringLiteral("x-www-browser")).isEmpty())
            return {"x-www-browser"};
        return {};
    case LaunchRole::TextEditor:
        return firstHandler(mime, {"text/plain"});
    case LaunchRole::PaintProgram:
        return firstHandler(mime, {"image/png"}, editsPictures);
    case LaunchRole::WordProcessor:
        return firstHandler(
            mime, {"application/vnd.oasis.opendocument.text", "application/rtf", "text/rtf"});
    }
    return {};
}

int startCounterpart(LaunchRole role, const MimeAssociations& mime,
                     const std::string& workingFolder, const std::vector<std::string>& arguments) {
    std::vector<std::string> command = counterpartCommand(role, mime);
    if (command.empty())
        return LinuxOpener::FileNotFound;
    command.insert(command.end(), arguments.begin(), arguments.end());
    // The command's first item is both the program to run and its own first argument; for a
    // terminal program that is x-terminal-emulator.
    const int err = LinuxOpener::spawnDetached(command.front(), command, workingFolder, true);
    return err == 0 ? LinuxOpener::Started : LinuxOpener::FileNotFound;
}

} // namespace tq::platform
