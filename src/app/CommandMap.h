#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;

namespace tq {

// The main window's menu tree: the menu bar's menus, their items and separators, and the three
// context menus (`mnuRightClick`, `mnuRightClickFolder`, `mnuRB`), which sit in the menu bar
// with invisible top items and are shown only as pop-ups. Every item is a QAction whose
// objectName is its name; every submenu is a QMenu of that name whose menuAction() carries the
// name too.
//
// Check marks belong to the program: choosing a checkable item does not flip its mark by
// itself; its handler sets the marks it means (so a handler reads the mark as it was before the
// click). Items nobody has wired do nothing when chosen.
class CommandMap {
public:
    explicit CommandMap(QMenuBar& menuBar);
    CommandMap(const CommandMap&) = delete;
    CommandMap& operator=(const CommandMap&) = delete;

    // The item (or the submenu's action) called `name`, without regard to case; null if none.
    QAction* action(const QString& name) const;
    // The submenu or menu called `name`; null if `name` is not a menu.
    QMenu* menu(const QString& name) const;
    // Every name in menu order (depth first).
    const QStringList& names() const { return m_names; }

private:
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QStringList m_names;
};

} // namespace tq
