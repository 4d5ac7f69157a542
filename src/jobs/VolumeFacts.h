#pragma once

#include "jobs/Executor.h"
#include "platform/Drives.h"

#include <functional>
#include <optional>

namespace tq::jobs {

// Calls that ask a volume for its facts (label, serial, file system; space), for an Executor: a
// volume that does not answer parks only its worker. A query that throws has no answer. The
// drives must outlive every call (the platform lives as long as the program).
using VolumeAnswer = std::function<void(const std::optional<platform::VolumeInformation>&)>;
using SpaceAnswer = std::function<void(const std::optional<platform::DiskSpace>&)>;

Call volumeFactsCall(platform::Drives& drives, const QString& root, VolumeAnswer answer);
Call diskSpaceCall(platform::Drives& drives, const QString& root, SpaceAnswer answer);

} // namespace tq::jobs
