#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace tq {

// One line of a menu tree: an item, a submenu or a separator, under its parent menu.
struct MenuEntry {
    enum Flag : unsigned {
        Plain = 0,
        Submenu = 1,
        Separator = 2,
        Checkable = 4,
        Checked = 8 | Checkable,
        Disabled = 16,
        Hidden = 32,
    };
    const char* name;
    const char* caption;
    const char* parent; // "" for a menu of the menu bar
    unsigned flags = Plain;
};

// A window's menu tree, built from a table into a menu bar: menus, their items and separators.
// Menus marked Hidden sit in the menu bar with invisible top items and are shown only as
// pop-ups. Every item is a QAction whose objectName is its name; every submenu is a QMenu of that
// name whose menuAction() carries the name too. With a translation context the captions are
// shown translated in it (the table marks them with QT_TRANSLATE_NOOP).
//
// Check marks belong to the program: choosing a checkable item does not flip its mark by
// itself; its handler sets the marks it means (so a handler reads the mark as it was before the
// click). Items nobody has wired do nothing when chosen.
class CommandMap {
public:
    CommandMap(QMenuBar& menuBar, std::span<const MenuEntry> tree,
               const char* translationContext = nullptr);
    CommandMap(const CommandMap&) = delete;
    CommandMap& operator=(const CommandMap&) = delete;

    // The item (or the submenu's action) called `name`, without regard to case; null if none.
    QAction* action(const QString& name) const;
    // The submenu or menu called `name`; null if `name` is not a menu.
    QMenu* menu(const QString& name) const;
    // Every name in menu order (depth first).
    const QStringList& names() const { return m_names; }

    // Runs `handler` whenever the item `name` is chosen. A name that is not in the tree is a
    // programming error: throws std::invalid_argument naming it, so a mistyped name fails at
    // start-up instead of wiring nothing. What the handler throws never passes through Qt: it
    // reaches the caller of choose(), and a click on the item only logs it.
    void wire(const QString& name, std::function<void()> handler);
    // Chooses the item `name` as a click does, then throws what one of its handlers threw.
    void choose(const QString& name) const;
    // The item `name`; throws std::invalid_argument when it is not in the tree.
    QAction& item(const QString& name) const;

private:
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QStringList m_names;
};

// Items that show one switch from two sides: the "on" items are checked exactly when the switch
// is on and the "off" items exactly when it is off (Options > Grid > On/Off and the list menu's
// Grid > On/Off, say).
class CheckMarks {
public:
    CheckMarks(const CommandMap& map, std::initializer_list<const char*> onItems,
               std::initializer_list<const char*> offItems);

    void set(bool on);
    // The first "on" item's mark.
    bool isOn() const;

private:
    std::vector<QAction*> m_on;
    std::vector<QAction*> m_off;
};

} // namespace tq
