#pragma once

#include "platform/Drives.h"
#include "platform/Wallpaper.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>

namespace tq::platform {

// The background picture through the running desktop's own setting, chosen by
// XDG_CURRENT_DESKTOP: GNOME, Budgie, Unity and Pantheon (org.gnome.desktop.background, light
// and dark), Cinnamon and MATE (their GSettings schemas) through `gsettings`; KDE Plasma
// through its shell's evaluateScript D-Bus call; Xfce through `xfconf-query` on every
// monitor's backdrop. Tools are started with argument lists, never through a shell.
class LinuxWallpaper : public Wallpaper {
public:
    // How requests leave the program; tests record them instead.
    struct Outlets {
        // Starts a program without waiting; false when it could not be started.
        std::function<bool(const QString& program, const QStringList& arguments)> start;
        // Runs a program and returns its output, or nullopt when it failed.
        std::function<std::optional<QByteArray>(const QString& program,
                                                const QStringList& arguments)>
            output;
        // Sends a script to Plasma's shell without waiting; false when the bus is unreachable.
        std::function<bool(const QString& script)> plasmaScript;
    };
    static Outlets systemOutlets();

    // `desktop` is XDG_CURRENT_DESKTOP (colon-separated names).
    LinuxWallpaper(Drives& drives, QString desktop, Outlets outlets = systemOutlets());

    bool setWallpaper(const QString& path) override;

private:
    Drives& m_drives;
    QStringList m_desktops;
    Outlets m_outlets;
};

} // namespace tq::platform
