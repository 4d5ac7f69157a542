#pragma once

#include <QObject>
#include <QString>

#include <functional>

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
class CheckedRowsPanel : public QObject {
    Q_OBJECT
public:
    CheckedRowsPanel(platform::Files& files, controls::ListModel& rows,
                     std::function<void(const QString&)> show, QObject* parent = nullptr);

    // Works the totals out now and shows them.
    void update();

private:
    platform::Files& m_files;
    controls::ListModel& m_rows;
    std::function<void(const QString&)> m_show;
};

} // namespace tq
