#pragma once

#include "platform/Wallpaper.h"

#include <vector>

namespace tq::test {

// Records the pictures asked for instead of changing the desktop.
class FakeWallpaper : public platform::Wallpaper {
public:
    bool setWallpaper(const QString& path) override;

    std::vector<QString> pictures;
    bool result = true;
};

} // namespace tq::test
