#include "filelist/ListInteraction.h"

#include "common/ErrorReporting.h"
#include "controls/CommandMap.h"
#include "controls/ListView.h"
#include "platform/Platform.h"
#include "window/FileManagerContext.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

namespace tq {

ListInteraction::ListInteraction(FileManagerContext& window, controls::ListView& list,
                                 std::function<void(const QString& path)> hovered)
    : m_window(window), m_list(list), m_hovered(std::move(hovered)) {
    // Hover follows the pointer without a button held; the viewport gets the moves.
    m_list.setMouseTracking(true);
    m_list.viewport()->setMouseTracking(true);
    m_list.viewport()->installEventFilter(this);
}

void ListInteraction::SetAllChecks(bool checked) {
    m_list.items().setAllChecked(checked);
}

bool ListInteraction::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_list.viewport())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            m_pressedAt = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            m_pressedAt.reset();
        if (mouse->button() == Qt::RightButton)
            rightButtonUp(mouse->globalPosition().toPoint());
        return false;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        bool dragged = false;
        if ((mouse->buttons() & Qt::LeftButton) && m_pressedAt &&
            (at - *m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
            m_pressedAt.reset(); // one drag per press
            dragged = startDrag();
        }
        pointerMoved(at);
        // After a drag the view must not go on to drag-select with the released button.
        return dragged;
    }
    case QEvent::ToolTip: {
        // The list's own tooltip (the hovered file's path) rather than a cell's text.
        if (m_list.toolTip().isEmpty())
            return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), m_list.toolTip(),
                           m_list.viewport());
        return true;
    }
    default:
        return false;
    }
}

void ListInteraction::rightButtonUp(const QPoint& globalPos) {
    const CommandMap& commands = m_window.commands();
    platform::Ui& ui = m_window.ui();
    if (m_window.selectedNodeText().compare(QLatin1String("recycled"), Qt::CaseInsensitive) == 0) {
        ui.popupMenu(*commands.menu(QStringLiteral("mnuRB")), globalPos);
        return;
    }
    const int selected = m_list.selectedRow();
    const bool zip =
        selected >= 0 &&
        m_list.items().cell(selected, 0).endsWith(QLatin1String(".zip"), Qt::CaseInsensitive);
    commands.item(QStringLiteral("mnuUnzip")).setEnabled(zip);
    ui.popupMenu(*commands.menu(QStringLiteral("mnuRightClick")), globalPos);
    m_list.viewport()->update();
}

void ListInteraction::pointerMoved(const QPoint& viewportPos) {
    const int row = m_list.rowAt(viewportPos);
    if (row < 0)
        return;
    const controls::ListModel& rows = m_list.items();
    const Location& here = m_window.location();
    const QString& folder = here.path();
    QString path;
    if (!here.isArchive()) {
        path = folder + rows.cell(row, 0);
    } else {
        // An archive is shown: its path names a file, and an entry is named by all it stores
        // (its folders inside the archive, then its name) after a separator.
        const int stored = rows.columnIndex(QStringLiteral("pth"));
        path =
            folder + u'\\' + (stored >= 0 ? rows.cell(row, stored) : QString()) + rows.cell(row, 0);
    }
    m_hovered(path);
    m_list.setToolTip(path);
}

bool ListInteraction::startDrag() {
    const int selected = m_list.selectedRow();
    if (selected < 0)
        return false;
    // Archive rows name entries inside the archive, not files: there is nothing to hand over.
    const QString key = m_list.items().row(selected).key;
    if (key.isEmpty() || m_window.location().isArchive())
        return false;
    platform::Platform& platform = m_window.platform();
    Steps step(platform.ui(), QStringLiteral("frmFileManager.ListView1_OLEStartDrag"));
    step([&] { platform.dragSource().dragFile(&m_list, key); });
    return true;
}

} // namespace tq
