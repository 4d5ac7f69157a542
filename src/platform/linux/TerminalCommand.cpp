/*
 * Picks a terminal program by asking the caller's installed() about one candidate after another
 * and returning the first that is found. It starts nothing itself.
 */
#include "platform/linux/TerminalCommand.h"

#include <QStringList>

#include <array>

namespace tq::platform {

namespace {

struct DesktopTerminals {
    const char* desktop;
    std::vector<std::string> terminals; // its own first, then what it used to ship
};

// Built on the first call and shared afterwards. The order of the rows counts too, as the search
// without a matching desktop goes through them from the top.
const std::array<DesktopTerminals, 8>& desktopTerminals() {
    static const std::array<DesktopTerminals, 8> table{{
        {"GNOME", {"kgx", "gnome-terminal"}},
        {"KDE", {"konsole"}},
        {"XFCE", {"xfce4-terminal"}},
        {"LXQt", {"qterminal"}},
        {"LXDE", {"lxterminal"}},
        {"MATE", {"mate-terminal"}},
        {"X-Cinnamon", {"gnome-terminal"}},
        {"Budgie", {"tilix", "gnome-terminal"}},
    }};
    return table;
}

} // namespace

std::string terminalProgram(const QString& desktops,
                            const std::function<bool(const std::string& name)>& installed) {
    if (installed("x-terminal-emulator"))
        return "x-terminal-emulator";
    // The names are tried from left to right. With "ubuntu:GNOME" the first matches no row, then
    // GNOME asks for kgx and after it gnome-terminal.
    for (const QString& desktop : desktops.split(u':', Qt::SkipEmptyParts))
        for (const DesktopTerminals& entry : desktopTerminals())
            if (desktop.compare(QLatin1String(entry.desktop), Qt::CaseInsensitive) == 0)
                for (const std::string& terminal : entry.terminals)
                    if (installed(terminal))
                        return terminal;
    // No desktop we know, or its terminal is missing: any terminal the user has, xterm last.
    for (const DesktopTerminals& entry : desktopTerminals())
        for (const std::string& terminal : entry.terminals)
            if (installed(terminal))
                return terminal;
    // An empty string tells the caller that no terminal was found.
    return installed("xterm") ? "xterm" : std::string();
}

} // namespace tq::platform
