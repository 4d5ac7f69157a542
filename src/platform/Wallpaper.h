#pragma once

#include <QString>

namespace tq::platform {

// The desktop's background picture (SystemParametersInfoA with SPI_SETDESKWALLPAPER).
class Wallpaper {
public:
    virtual ~Wallpaper() = default;
    // Asks the running desktop to show the picture at `path` (a program path) as its
    // background; the desktop keeps the choice as it keeps its own. False where the desktop
    // offers no way to do it or the request could not be sent (it may still refuse the picture).
    virtual bool setWallpaper(const QString& path) = 0;
};

} // namespace tq::platform
