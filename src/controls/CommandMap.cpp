#include "controls/CommandMap.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <exception>
#include <stdexcept>
#include <utility>

namespace tq {

namespace {

// Qt flips a checkable action's mark before `triggered` is sent; turning it straight back, in
// the first slot connected, leaves the mark to the handlers connected after it.
void keepMarkForHandlers(QAction* action) {
    // The signal carries the state after the flip, so its opposite is the mark before the click.
    // setChecked does not send triggered, so this slot does not call itself.
    QObject::connect(action, &QAction::triggered, action,
                     [action](bool flipped) { action->setChecked(!flipped); });
}

// Where a handler's exception goes while choose() runs on this thread; null for a click.
thread_local std::exception_ptr* handlerFailure = nullptr;

// A handler runs inside the item's slot and what it throws stays there: Qt's widget libraries
// are built without exceptions, and one thrown through QAction::trigger skips what their frames
// release on the way out (the guard QAction keeps of itself leaked).
void runHandler(const QAction& item, const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        if (handlerFailure)
            *handlerFailure = std::current_exception();
        else
            qWarning("menu item %s failed", qPrintable(item.objectName()));
    }
}

} // namespace

CommandMap::CommandMap(QMenuBar& menuBar, std::span<const MenuEntry> tree,
                       const char* translationContext) {
    for (const MenuEntry& item : tree) {
        const QString name = QString::fromLatin1(item.name);
        const QString caption = translationContext
                                    ? QCoreApplication::translate(translationContext, item.caption)
                                    : QString::fromLatin1(item.caption);
        const QString parentName = QString::fromLatin1(item.parent);
        QMenu* parent = parentName.isEmpty() ? nullptr : m_menus.value(parentName.toLower());
        QAction* action = nullptr;
        if (item.flags & MenuEntry::Submenu) {
            auto* menu = new QMenu(caption, parent ? static_cast<QWidget*>(parent) : &menuBar);
            menu->setObjectName(name);
            action = menu->menuAction();
            if (parent)
                parent->addMenu(menu);
            else
                menuBar.addMenu(menu);
            m_menus.insert(name.toLower(), menu);
        } else if (item.flags & MenuEntry::Separator) {
            // No text: styles draw a separator with text as a captioned section heading.
            action = parent->addSeparator();
        } else {
            action = parent->addAction(caption);
        }
        action->setObjectName(name);
        if (item.flags & MenuEntry::Checkable) {
            action->setCheckable(true);
            action->setChecked((item.flags & MenuEntry::Checked) == MenuEntry::Checked);
            keepMarkForHandlers(action);
        }
        if (item.flags & MenuEntry::Disabled)
            action->setEnabled(false);
        if (item.flags & MenuEntry::Hidden)
            action->setVisible(false);
        m_actions.insert(name.toLower(), action);
        m_names << name;
    }
}

QAction* CommandMap::action(const QString& name) const {
    return m_actions.value(name.toLower());
}

QMenu* CommandMap::menu(const QString& name) const {
    return m_menus.value(name.toLower());
}

void CommandMap::wire(const QString& name, std::function<void()> handler) {
    QAction& chosen = item(name);
    QObject::connect(&chosen, &QAction::triggered, &chosen,
                     [&chosen, handler = std::move(handler)] { runHandler(chosen, handler); });
}

void CommandMap::choose(const QString& name) const {
    QAction& chosen = item(name);
    std::exception_ptr failure;
    std::exception_ptr* const outer = std::exchange(handlerFailure, &failure);
    chosen.trigger();
    handlerFailure = outer;
    if (failure)
        std::rethrow_exception(failure);
}

// Throws where action() returns null, so a misspelt name in wire or CheckMarks shows up at once.
QAction& CommandMap::item(const QString& name) const {
    QAction* found = action(name);
    if (!found)
        throw std::invalid_argument("no menu item named " + name.toStdString());
    return *found;
}

CheckMarks::CheckMarks(const CommandMap& map, std::initializer_list<const char*> onItems,
                       std::initializer_list<const char*> offItems) {
    for (const char* name : onItems)
        m_on.push_back(&map.item(QLatin1String(name)));
    for (const char* name : offItems)
        m_off.push_back(&map.item(QLatin1String(name)));
}

// setChecked does not send triggered, so the handlers attached with wire do not run.
void CheckMarks::set(bool on) {
    for (QAction* item : m_on)
        item->setChecked(on);
    for (QAction* item : m_off)
        item->setChecked(!on);
}

// Only the first "on" item is read, which relies on the group being changed together through set;
// without such items the answer is false.
bool CheckMarks::isOn() const {
    return !m_on.empty() && m_on.front()->isChecked();
}

} // namespace tq
