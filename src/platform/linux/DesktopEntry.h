#pragma once

#include <QString>

#include <optional>
#include <string>

namespace tq::platform {

// A launcher after the freedesktop desktop entry format.
struct Launcher {
    QString name;         // what the desktop shows
    QString icon;         // an icon theme name
    std::string program;  // native path of the program to run, or empty
    std::string document; // native path of a document or folder opened with its program
};

// The launcher for a link to the native path `target`: an executable program runs, anything
// else opens with the desktop's program for it (xdg-open); the icon follows the MIME type.
Launcher launcherFor(const QString& name, const std::string& target);

// The text of a ".desktop" file for `launcher`, with every key escaped as the format asks;
// nullopt when a path is not valid UTF-8 (the format cannot hold it).
std::optional<QByteArray> desktopEntryText(const Launcher& launcher);

// One argument of an Exec key, quoted as the format asks ("/a b/c" -> "\"/a b/c\"").
QString execArgument(const QString& argument);

} // namespace tq::platform
