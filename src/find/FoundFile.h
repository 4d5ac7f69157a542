#pragma once

#include <QString>

#include <cstdint>

namespace tq::find {

// One file found. `folder` is the folder text as the walk passed it: empty for the files of an
// empty root, else the root as typed or "<parent text>\<name>" ("\WINDOWS\SYSTEM").
struct FoundFile {
    QString name;
    QString folder;
    int64_t size = 0;
    int64_t lastWriteSecs = 0;
};

} // namespace tq::find
