#include "drive/VolumeFacts.h"

#include <memory>

namespace tq {

namespace {

// Asks `ask` on a worker and hands its answer to `answer`; a query that throws has no answer.
template <class T, class Ask, class Answered>
void fetchOne(VolumeCalls& calls, Ask ask, Answered answer, QDeadlineTimer patience) {
    auto result = std::make_shared<std::optional<T>>();
    calls.run(
        [result, ask = std::move(ask)] {
            try {
                *result = ask();
            } catch (...) {
                // A volume that fails to answer has no facts to show.
            }
        },
        [result, answer = std::move(answer)] { answer(*result); }, patience);
}

} // namespace

void VolumeFactsFetcher::fetch(const QString& root, Answer onAnswer, QDeadlineTimer patience) {
    fetchOne<platform::VolumeInformation>(
        m_calls, [drives = &m_drives, root] { return drives->volumeInformation(root); },
        std::move(onAnswer), patience);
}

void VolumeFactsFetcher::fetchSpace(const QString& root, SpaceAnswer onAnswer,
                                    QDeadlineTimer patience) {
    fetchOne<platform::DiskSpace>(
        m_calls, [drives = &m_drives, root] { return drives->diskFreeSpace(root); },
        std::move(onAnswer), patience);
}

} // namespace tq
