/*
 * Logs each requested picture path and answers with the preset result.
 */
#include "support/FakeWallpaper.h"

namespace tq::test {

bool FakeWallpaper::setWallpaper(const QString& path) {
    pictures.push_back(path);
    return result;
}

} // namespace tq::test
