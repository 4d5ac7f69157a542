#pragma once

#include "controls/VolumeReads.h"

#include <memory>

namespace tq {

namespace jobs {
class Executor;
}

// The reads of one dialog list box (drive, folder or file list), made through `executor`, which
// must outlive it.
std::unique_ptr<controls::VolumeReads> listBoxReads(jobs::Executor& executor);

} // namespace tq
