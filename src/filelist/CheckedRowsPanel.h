#pragma once

#include "jobs/Executor.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace tq::platform {
class Files;
}
namespace tq::controls {
class ListModel;
}

namespace tq {

// Keeps the checked-rows panel in step with the list: whenever a check changes (by mouse,
// keyboard or command) or the rows are rebuilt, added or removed, the count and byte total of
// the checked rows are worked out again and handed to `show` ("2 Selected  3048 Bytes").
// The files' lengths are asked on the volume's lane of `executor`: a volume that stops answering
// holds the text, never the window, and the text comes when it answers (before update() returns
// on one that answers in time). A newer count drops one still on its way.
class CheckedRowsPanel : public QObject {
    Q_OBJECT
public:
    CheckedRowsPanel(platform::Files& files, jobs::Executor& executor, controls::ListModel& rows,
                     std::function<void(const QString&)> show, QObject* parent = nullptr);
    // As above, the lengths asked at once where update() is called.
    CheckedRowsPanel(platform::Files& files, controls::ListModel& rows,
                     std::function<void(const QString&)> show, QObject* parent = nullptr);
    ~CheckedRowsPanel() override;

    // Works the totals out now and shows them.
    void update();

private:
    void follow(); // the list's changes that call update()

    platform::Files& m_files;
    std::unique_ptr<jobs::Executor> m_own; // without an executor given
    jobs::Executor& m_executor;
    controls::ListModel& m_rows;
    std::function<void(const QString&)> m_show;
    jobs::Ticket m_count; // the count on its way
    jobs::Caller m_calls; // last: answers on their way go first
};

} // namespace tq
