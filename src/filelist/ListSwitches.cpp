/*
 * Sets the file list's check boxes or grid lines and the matching menu marks from one flag, so the
 * On and Off items end up opposite. Item pointers may be null and are then skipped.
 */
#include "filelist/ListSwitches.h"

#include "controls/ListView.h"

#include <QAction>

namespace tq {

static void mark(QAction* item, bool checked) {
    if (item)
        item->setChecked(checked);
}

ListSwitches::ListSwitches(controls::ListView& list, SwitchMenuItems items)
    : m_list(list), m_items(items) {
    for (QAction* item : {m_items.mnuCHKOn, m_items.mnuCHKOff, m_items.mnuTurnOn,
                          m_items.mnuTurnOff, m_items.mnuGridOn, m_items.mnuGridOff,
                          m_items.mnuRGridOn, m_items.mnuRGridOff})
        if (item)
            item->setCheckable(true);
}

void ListSwitches::setCheckBoxes(bool on) {
    m_list.setCheckBoxes(on);
    mark(m_items.mnuCHKOn, on);
    mark(m_items.mnuTurnOn, on);
    mark(m_items.mnuCHKOff, !on);
    mark(m_items.mnuTurnOff, !on);
}

void ListSwitches::setGridLines(bool on) {
    m_list.setGridLines(on);
    mark(m_items.mnuGridOn, on);
    mark(m_items.mnuRGridOn, on);
    mark(m_items.mnuGridOff, !on);
    mark(m_items.mnuRGridOff, !on);
}

void ListSwitches::barItemChosen(QAction& item, QWidget& bar) {
    // An action that is not checkable reports itself as unchecked, so without this the bar would
    // be hidden on every choice.
    item.setCheckable(true);
    item.setChecked(!item.isChecked());
    bar.setVisible(item.isChecked());
}

} // namespace tq
