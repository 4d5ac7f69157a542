/*
 * Wraps a drive query as an executor call whose handler gets the value, or nullopt if the query
 * threw.
 */
#include "jobs/VolumeFacts.h"

#include <memory>

namespace tq::jobs {

namespace {

template <class T, class Ask, class Answer>
Call factsCall(const QString& root, Ask ask, Answer answer) {
    // Shared by both lambdas: the work fills it on a worker, and the handler reads it once the
    // work has ended.
    auto result = std::make_shared<std::optional<T>>();
    return {Executor::volumeOf(root),
            [result, ask = std::move(ask)] {
                try {
                    *result = ask();
                } catch (...) {
                    // A volume that fails to answer has no facts to show.
                }
            },
            [result, answer = std::move(answer)] { answer(*result); }, CallKind::Facts};
}

} // namespace

Call volumeFactsCall(platform::Drives& drives, const QString& root, VolumeAnswer answer) {
    // `root` is captured by copy because the query can run after this function has returned.
    return factsCall<platform::VolumeInformation>(
        root, [&drives, root] { return drives.volumeInformation(root); }, std::move(answer));
}

Call diskSpaceCall(platform::Drives& drives, const QString& root, SpaceAnswer answer) {
    return factsCall<platform::DiskSpace>(
        root, [&drives, root] { return drives.diskFreeSpace(root); }, std::move(answer));
}

} // namespace tq::jobs
