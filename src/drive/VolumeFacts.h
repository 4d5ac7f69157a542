#pragma once

#include "drive/VolumeCalls.h"
#include "platform/Drives.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tq {

// Asks volumes for their facts (label, serial, file system; space) away from the window's
// thread through VolumeCalls: a volume that does not answer (a stalled network share, a dying
// stick) parks only its own thread in the kernel; the window goes on and may close. An answer
// that comes before the deadline is handed over before fetch() returns; a later one on the
// thread that made the fetcher, in a later turn of its event loop, unless the fetcher is gone.
// The drives must outlive every request (the platform lives as long as the program).
class VolumeFactsFetcher {
public:
    using Answer = std::function<void(const std::optional<platform::VolumeInformation>&)>;
    using SpaceAnswer = std::function<void(const std::optional<platform::DiskSpace>&)>;

    explicit VolumeFactsFetcher(platform::Drives& drives) : m_drives(drives) {}

    void fetch(const QString& root, Answer onAnswer, QDeadlineTimer patience = QDeadlineTimer(0));
    // Asks every root at once and waits for them together until `patience`; `onAnswer` gets
    // each root's facts (in the roots' order for those answered in time).
    using RootAnswer =
        std::function<void(const QString& root, const std::optional<platform::VolumeInformation>&)>;
    void fetchAll(const QStringList& roots, RootAnswer onAnswer, QDeadlineTimer patience);
    void fetchSpace(const QString& root, SpaceAnswer onAnswer,
                    QDeadlineTimer patience = QDeadlineTimer(0));

    // Inline (tests): the volume is asked at once and the answer handed over before fetch()
    // returns.
    void setRunInline(bool runInline) { m_calls.setRunInline(runInline); }
    bool runsInline() const { return m_calls.runsInline(); }

private:
    platform::Drives& m_drives;
    VolumeCalls m_calls;
};

} // namespace tq
