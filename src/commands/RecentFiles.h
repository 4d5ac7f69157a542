#pragma once

#include <QAction>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QMenu;

namespace tq {

// The recent-files control array under "&Go": element 0 is the separator that is always there;
// elements 1 to at most 8 stand right below it, one per remembered path, oldest first, the full
// path as caption. Remembering a ninth drops the oldest: every caption moves up one place and
// the last element goes. Paths are kept as given, duplicates included, in memory only.
// Choosing an element runs `open` with its path.
class RecentFiles {
public:
    static constexpr int MaxEntries = 8;

    RecentFiles(QMenu& goMenu, QAction& separator, std::function<void(const QString&)> open);
    ~RecentFiles();
    RecentFiles(const RecentFiles&) = delete;
    RecentFiles& operator=(const RecentFiles&) = delete;

    void remember(const QString& path);

    // The remembered paths, oldest first.
    QStringList paths() const;
    // Element n (1..count()), or null.
    QAction* element(int n) const;
    int count() const { return static_cast<int>(m_elements.size()); }

private:
    void setCaption(QAction& element, const QString& path);

    QMenu& m_menu;
    QAction& m_separator;
    std::function<void(const QString&)> m_open;
    std::vector<QPointer<QAction>> m_elements; // owned by the menu too
};

} // namespace tq
