#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tq::platform {

class MimeAssociations;

// The four Windows programs the launch bar starts by their fixed paths, and what stands for
// each on the Linux desktop.
enum class LaunchRole { WebBrowser, TextEditor, PaintProgram, WordProcessor };

// The role of "C:\Program Files\Iexplore.exe", "C:\Windows\Notepad.exe", "C:\Windows\Pbrush.exe"
// or "C:\Program Files\Accessories\Wordpad.exe" (any case); nullopt for any other path.
std::optional<LaunchRole> launchRoleOf(const QString& windowsPath);

// The command line of the desktop's program for `role`, empty when the desktop has none:
// - web browser: the default handler of x-scheme-handler/http, else x-www-browser;
// - text editor: the default handler of text/plain;
// - paint program: the first handler of image/png that edits pictures (a raster graphics
//   program that is not a viewer);
// - word processor: the handler of OpenDocument text, else of RTF.
// A program that wants a terminal runs in x-terminal-emulator.
std::vector<std::string> counterpartCommand(LaunchRole role, const MimeAssociations& mime);

// Starts the counterpart of `role` in `workingFolder` with `arguments` after its own, never
// through a shell, and returns as ShellExecute does: 42 when it started, 2 when the desktop has
// no such program or it could not start.
int startCounterpart(LaunchRole role, const MimeAssociations& mime,
                     const std::string& workingFolder, const std::vector<std::string>& arguments);

} // namespace tq::platform
