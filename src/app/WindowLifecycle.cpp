// The main window's start-up, placement, clock, save switches and closing.
#include "app/frmFileManager.h"

#include "controls/ListView.h"
#include "controls/Twips.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace tq {

namespace {

// A hand-edited store may hold any number; beyond this the window would be nowhere useful and
// the pixel arithmetic would overflow.
constexpr double MaxTwips = 10'000'000;

double clampTwips(double twips) {
    return std::clamp(twips, -MaxTwips, MaxTwips);
}

} // namespace

void frmFileManager::Form_Load() {
    tbToolBar->button(12)->setEnabled(false); // "back"
    action(QStringLiteral("mnuCHKOn"))->setChecked(true);
    action(QStringLiteral("mnuTurnOn"))->setChecked(true);
    // The list is a report view from its making; there is no other view style to set.

    LoadTree6();

    // Resetting the list cannot fail here (and would be ignored): rows go, and the list has no
    // icon image lists to detach.
    ListView1->items().clearRows();

    listStartFolder();
    setPanelText(2, QStringLiteral("Total Of: %1 File(s)").arg(ListView1->items().rowCountOf()));

    GetDiskInfo();

    action(QStringLiteral("mnuAscending"))->setChecked(true);
    action(QStringLiteral("mnuDescending"))->setChecked(false);
    action(QStringLiteral("mnuRAscending"))->setChecked(true);
    action(QStringLiteral("mnuRDescending"))->setChecked(false);
    ListView1->items().setSortOrder(Qt::AscendingOrder);
    ListView1->items().setSorted(true);

    setWindowTitle(QStringLiteral("Tamsel Quillon   --->  ") + m_currentFolder);
    applyPlacement();
    ListView1->setFullRowSelect(true);
    setPanelText(3, QStringLiteral("0 Selected") + QStringLiteral(" 0 Bytes"));
}

// A stored folder that cannot be listed any more (removed, on a drive without medium, or an
// archive's path) must not stop the start: the process's current directory is listed instead,
// and failing that the list stays empty on it.
void frmFileManager::listStartFolder() {
    const QString current = m_platform.files().currentDirectory();
    const QString stored = m_settings.directory(current);
    for (const QString& folder : {stored, current}) {
        try {
            FillListView1WithFiles(folder);
            return;
        } catch (...) {
        }
    }
    m_currentFolder = current;
    ListView1->items().clearRows();
    ListView1->endFill();
}

QRect frmFileManager::placementRect(const StartPlacement& placement) const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const auto px = [this](double twips) {
        return controls::twipsToPixels(clampTwips(twips), this);
    };

    QRect design(0, 0, px(WindowSettings::DesignWidth), px(WindowSettings::DesignHeight));
    design.moveCenter(available.center());
    if (placement.kind != StartPlacement::Kind::Bounds)
        return design;

    const WindowBounds& b = placement.bounds;
    QRect rect(px(b.left), px(b.top), std::max(1, px(b.width)), std::max(1, px(b.height)));
    // The window must be reachable: some screen has to show a grip of its top edge, else it
    // keeps its size and is centred on this screen.
    const QRect grip(rect.left(), rect.top(), rect.width(), std::min(rect.height(), 32));
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect seen = grip.intersected(s->availableGeometry());
        if (seen.width() >= 48 && seen.height() >= 8)
            return rect;
    }
    rect.moveCenter(available.center());
    return rect;
}

void frmFileManager::applyPlacement() {
    const StartPlacement placement = m_settings.startPlacement();
    const QRect rect = placementRect(placement);
    // Positions are the window's frame, sizes its own area: what is saved is what comes back.
    move(rect.topLeft());
    resize(rect.size());
    if (placement.kind == StartPlacement::Kind::Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void frmFileManager::Timer2_Timer() {
    const QDateTime now = m_platform.clock().now();
    setPanelText(4, m_formats.longDate(now.date()) + QStringLiteral("  ") +
                        m_formats.longTime(now.time()));
}

void frmFileManager::saveSettings() {
    WindowShow show = WindowShow::Normal;
    if (isMinimized())
        show = WindowShow::Minimized;
    else if (isMaximized())
        show = WindowShow::Maximized;
    const WindowBounds bounds{
        controls::pixelsToTwips(pos().x(), this), controls::pixelsToTwips(pos().y(), this),
        controls::pixelsToTwips(width(), this), controls::pixelsToTwips(height(), this)};
    m_settings.save(show, bounds, m_currentFolder, ListView1->viewStyle());
}

void frmFileManager::mnuSaveNow_click() {
    action(QStringLiteral("mnuSaveNow"))->setChecked(true);
    action(QStringLiteral("mnuSaveExit"))->setChecked(false);
    saveSettings();
}

void frmFileManager::mnuSaveExit_click() {
    action(QStringLiteral("mnuSaveExit"))->setChecked(true);
    action(QStringLiteral("mnuSaveNow"))->setChecked(false);
}

void frmFileManager::mnuExit_click() {
    m_ending = true;
    endProgram();
}

void frmFileManager::Form_Unload() {
    if (action(QStringLiteral("mnuSaveExit"))->isChecked())
        saveSettings();
}

void frmFileManager::closeEvent(QCloseEvent* event) {
    if (!m_ending)
        Form_Unload();
    event->accept();
}

} // namespace tq
