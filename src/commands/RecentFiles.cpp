/*
 * Keeps remembered paths as actions in a menu, where each action's data holds the path and its
 * text a display form. The stored data is the only record: listing, shifting and opening all read
 * it back from the actions.
 */
#include "commands/RecentFiles.h"

#include <QAction>
#include <QMenu>

namespace tq {

RecentFiles::RecentFiles(QMenu& goMenu, QAction& separator,
                         std::function<void(const QString&)> open)
    : m_menu(goMenu), m_separator(separator), m_open(std::move(open)) {}

RecentFiles::~RecentFiles() {
    // The menu may have deleted its actions first; the guarded pointers are then null and the
    // delete does nothing.
    for (const QPointer<QAction>& element : m_elements)
        delete element.data();
}

void RecentFiles::setCaption(QAction& element, const QString& path) {
    element.setData(path);
    // A menu reads '&' as the mark of its access key; the path shows as it is.
    element.setText(QString(path).replace(u'&', QLatin1String("&&")));
}

void RecentFiles::remember(const QString& path) {
    if (count() >= MaxEntries) {
        // Paths move while the actions stay, so positions and "index" values remain 1 to 8. With
        // p1 to p8 held, the first seven actions take p2 to p8, the eighth goes, and the new path
        // gets index 7 + 1 = 8.
        for (int i = 1; i < count(); ++i)
            setCaption(*m_elements[i - 1], m_elements[i]->data().toString());
        delete m_elements.back().data();
        m_elements.pop_back();
    }

    auto* element = new QAction(&m_menu);
    element->setObjectName(QStringLiteral("mnuRecentFiles"));
    element->setProperty("index", count() + 1);
    setCaption(*element, path);
    // The path is read when the action is chosen, not captured now, because a later shift may give
    // this action another path.
    QObject::connect(element, &QAction::triggered, element,
                     [this, element] { m_open(element->data().toString()); });
    // Right below the separator and the elements loaded before it.
    const QList<QAction*> actions = m_menu.actions();
    QAction* last = m_elements.empty() ? &m_separator : m_elements.back().data();
    const qsizetype at = actions.indexOf(last);
    // Inserting before a null action appends, which covers the case where nothing follows the last
    // element.
    m_menu.insertAction(at + 1 < actions.size() ? actions[at + 1] : nullptr, element);
    m_elements.push_back(element);
}

QStringList RecentFiles::paths() const {
    QStringList list;
    for (const QPointer<QAction>& element : m_elements)
        list << element->data().toString();
    return list;
}

QAction* RecentFiles::element(int n) const {
    return n >= 1 && n <= count() ? m_elements[static_cast<size_t>(n - 1)].data() : nullptr;
}

} // namespace tq
