#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tq::platform {

// One display mode of the current output, as the display offers it.
struct DisplayMode {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    double refreshRate = 0; // Hz; 0 where unknown
    QString output;         // the output (monitor connection) the mode belongs to
    QString name;           // the mode's own name on that output
};

// Requests of the desktop that some sessions cannot carry at all.
enum class DesktopFeature { StartScreenSaver, ShowDesktop, DisplayModes };

// The outcome of a display change, numbered as the display settings call numbers it.
enum class DisplayChange { Successful = 0, Restart = 1, Failed = -1 };

// The desktop session around the program: screen saver, windows, display modes, restart and
// shut down. Calls that the desktop cannot serve do nothing and report false where a result is
// given.
class Desktop {
public:
    virtual ~Desktop() = default;

    // The screen saver's switch: false holds it off (while the program runs), true lets it run
    // again. True when the desktop took the request.
    virtual bool setScreenSaverActive(bool active) = 0;
    // Starts the screen saver now; false where the desktop has none that could start.
    virtual bool startScreenSaver() = 0;
    // Minimises every window (the window manager's "show desktop").
    virtual void showDesktop() = 0;
    virtual void setDesktopIconsVisible(bool visible) = 0;
    virtual void setTaskbarVisible(bool visible) = 0;

    // The modes of the current output in the display's order (sizes repeat for each refresh
    // rate), and the mode shown now; empty / nullopt where modes cannot be had (for example
    // under Wayland).
    virtual std::vector<DisplayMode> displayModes() = 0;
    virtual std::optional<DisplayMode> currentDisplayMode() = 0;
    virtual DisplayChange changeDisplayMode(const DisplayMode& mode) = 0;

    // Why `feature` cannot work in this session, in words for the user (for example a request
    // only an X11 session carries, under Wayland); empty where it may work.
    virtual QString unavailableReason(DesktopFeature) { return QString(); }

    // Asks the session to restart or to power off the computer; returns at once (the answer
    // is not waited for).
    virtual void reboot() = 0;
    virtual void shutDown() = 0;
};

} // namespace tq::platform
