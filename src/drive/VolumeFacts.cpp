#include "drive/VolumeFacts.h"

#include <memory>

namespace tq {

namespace {

// Asks `ask` on a worker and hands its answer to `answer`; a query that throws has no answer.
template <class T, class Ask, class Answered>
VolumeCalls::Request request(const QString& root, Ask ask, Answered answer) {
    auto result = std::make_shared<std::optional<T>>();
    // Facts wait only behind facts: a folder read of the same volume is no reason to wait.
    return {QStringLiteral("facts of ") + VolumeCalls::volumeOf(root),
            [result, ask = std::move(ask)] {
                try {
                    *result = ask();
                } catch (...) {
                    // A volume that fails to answer has no facts to show.
                }
            },
            [result, answer = std::move(answer)] { answer(*result); }};
}

template <class T, class Ask, class Answered>
void fetchOne(VolumeCalls& calls, const QString& root, Ask ask, Answered answer,
              QDeadlineTimer patience) {
    std::vector<VolumeCalls::Request> one;
    one.push_back(request<T>(root, std::move(ask), std::move(answer)));
    calls.runAll(std::move(one), patience);
}

} // namespace

void VolumeFactsFetcher::fetch(const QString& root, Answer onAnswer, QDeadlineTimer patience) {
    fetchOne<platform::VolumeInformation>(
        m_calls, root, [drives = &m_drives, root] { return drives->volumeInformation(root); },
        std::move(onAnswer), patience);
}

void VolumeFactsFetcher::fetchSpace(const QString& root, SpaceAnswer onAnswer,
                                    QDeadlineTimer patience) {
    fetchOne<platform::DiskSpace>(
        m_calls, root, [drives = &m_drives, root] { return drives->diskFreeSpace(root); },
        std::move(onAnswer), patience);
}

void VolumeFactsFetcher::fetchAll(const QStringList& roots, RootAnswer onAnswer,
                                  QDeadlineTimer patience) {
    std::vector<VolumeCalls::Request> requests;
    for (const QString& root : roots)
        requests.push_back(request<platform::VolumeInformation>(
            root, [drives = &m_drives, root] { return drives->volumeInformation(root); },
            [onAnswer, root](const std::optional<platform::VolumeInformation>& facts) {
                onAnswer(root, facts);
            }));
    m_calls.runAll(std::move(requests), patience);
}

} // namespace tq
