#pragma once

#include "platform/Desktop.h"

#include <QByteArray>
#include <QDBusConnection>

#include <cstdint>
#include <optional>

namespace tq::platform {

// The desktop session of a Linux desktop: the screen saver through the session bus's
// org.freedesktop.ScreenSaver (an inhibition held while the program runs; the desktop portal's
// idle inhibition where that service is missing), "show desktop"
// through the window manager (_NET_SHOWING_DESKTOP on X11), display modes through the xrandr
// tool (X11 only; Wayland sessions tell the user so), restart and power-off through logind on the
// system bus. Desktop icons and the taskbar have no portable switch on Linux desktops: those calls
// do nothing.
class LinuxDesktop : public Desktop {
public:
    // On the session's bus, connected the first time a call needs it: the program's start does
    // not wait for the bus.
    LinuxDesktop();
    // On `session` (a test gives a bus of its own).
    explicit LinuxDesktop(QDBusConnection session);
    ~LinuxDesktop() override;

    bool setScreenSaverActive(bool active) override;
    // The session's screen saver over the bus, else xdg-screensaver's; false when neither
    // started one.
    bool startScreenSaver() override;
    void showDesktop() override;
    void setDesktopIconsVisible(bool) override {}
    void setTaskbarVisible(bool) override {}
    std::vector<DisplayMode> displayModes() override;
    std::optional<DisplayMode> currentDisplayMode() override;
    DisplayChange changeDisplayMode(const DisplayMode& mode) override;
    // Under Wayland: "show desktop", the display modes and xdg-screensaver have no way through.
    QString unavailableReason(DesktopFeature feature) override;
    void reboot() override;
    void shutDown() override;

private:
    QDBusConnection& bus();

    std::optional<QDBusConnection> m_bus;
    std::optional<uint32_t> m_inhibition; // the screen saver's inhibition cookie while held
    QString m_portalRequest; // the desktop portal's inhibition, where the screen saver has none
};

// The modes of the output to use (the primary one, else the first connected one that shows a
// picture) in the text of `xrandr --query`, and the index of its current mode (-1 if none).
// Depth is not in that text: every mode gets `bitsPerPixel`.
struct XrandrModes {
    std::vector<DisplayMode> modes;
    int current = -1;
};
XrandrModes parseXrandrQuery(const QByteArray& text, int bitsPerPixel);

} // namespace tq::platform
