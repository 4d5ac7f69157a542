#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace tq::platform {

// The program that opens the user's terminal: x-terminal-emulator where it is installed (the
// system's chosen terminal), else the terminal of the desktop that `desktops` names
// (XDG_CURRENT_DESKTOP: names separated by ':', any case), else the first of the usual
// terminals that is installed; empty when there is none. `installed` tells whether a program
// of that name is found in PATH.
std::string terminalProgram(const QString& desktops,
                            const std::function<bool(const std::string& name)>& installed);

} // namespace tq::platform
