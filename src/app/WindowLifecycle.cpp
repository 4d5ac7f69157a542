// The main window's start-up, placement, clock, save switches and closing.
#include "app/frmFileManager.h"

#include "common/ErrorReporting.h"
#include "common/WindowTexts.h"
#include "controls/ListView.h"
#include "controls/TreeNodes.h"
#include "controls/Twips.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>

namespace tq {

namespace {

// A hand-edited store may hold any number; beyond this the window would be nowhere useful and
// the pixel arithmetic would overflow.
constexpr double MaxTwips = 10'000'000;

double clampTwips(double twips) {
    return std::clamp(twips, -MaxTwips, MaxTwips);
}

// The smallest stored size taken as the user's own (a sixth of the design size); below it a
// stored side is a damaged or hand-edited value and the design size is used instead.
constexpr double LeastWidthTwips = 1980;
constexpr double LeastHeightTwips = 1102;

// The kinds of listing whose column widths the user sets: folders and archives.
QStringList listViews() {
    return {QStringLiteral("Folder"), QStringLiteral("Archive")};
}

} // namespace

void frmFileManager::Form_Load() {
    const QScopedValueRollback loading(m_loading, true);
    action(QStringLiteral("mnuCHKOn"))->setChecked(true);
    action(QStringLiteral("mnuTurnOn"))->setChecked(true);
    // The list is a report view from its making; there is no other view style to set.
    for (const QString& view : listViews())
        ListView1->setUserColumnWidths(view, m_settings.columnWidths(view));

    LoadTree6();

    // Resetting the list cannot fail here (and would be ignored): rows go, and the list has no
    // icon image lists to detach.
    ListView1->items().clearRows();

    listStartFolder();
    GetDiskInfo();

    action(QStringLiteral("mnuAscending"))->setChecked(true);
    action(QStringLiteral("mnuDescending"))->setChecked(false);
    action(QStringLiteral("mnuRAscending"))->setChecked(true);
    action(QStringLiteral("mnuRDescending"))->setChecked(false);
    ListView1->items().setSortOrder(Qt::AscendingOrder);
    ListView1->items().setSorted(true);

    applyPlacement();
    ListView1->setFullRowSelect(true);
    setPanelText(3, tr("0 Selected") + tr(" 0 Bytes"));
    showHistory(); // the start is the history's first place: "back" and "forward" greyed

    // A settings file the store would not read (a FIFO, a device, a huge file) is reported
    // once, now that the window stands on the defaults it started with.
    if (const std::optional<platform::Failure> refused = m_platform.settings().takeRefusal())
        ReportError(m_platform.ui(), QStringLiteral("frmFileManager.Form_Load"), *refused);
}

// With no folder stored yet (a first start) the window opens on the user's home, as a file
// manager is expected to, and failing that on the process's current directory.
QString frmFileManager::startFolder() const {
    if (m_start)
        return m_start->folder;
    const QString home = m_platform.files().homeFolder();
    return m_settings.directory(home.isEmpty() ? m_platform.files().currentDirectory() : home);
}

// A stored folder (or one given on the command line) that cannot be listed any more (removed,
// on a drive without medium, or an archive's path) must not stop the start: the process's
// current directory is listed instead, and failing that the list stays empty on it.
void frmFileManager::listStartFolder() {
    const QString current = m_platform.files().currentDirectory();
    const QString stored = startFolder();
    for (const QString& folder : {stored, current}) {
        try {
            m_view->navigate(Location::folder(folder));
            if (m_start && folder == stored)
                selectRowWhenListed(m_start->name);
            return;
        } catch (...) {
        }
    }
    m_view->standEmpty(Location::folder(current));
}

// What the tree's names need: those shown now and those of the nodes down to the start folder,
// which the tree opens only after the first paint, each a level deeper than the one above. A
// name's room beside its text (picture, margins) is taken from a node that is shown.
int frmFileManager::treeNamesWidth() const {
    const QAbstractItemView* view = TreeView1; // sizeHintForColumn is public from here
    int needs = view->sizeHintForColumn(0);
    const QTreeWidgetItem* computer =
        controls::findNodeByKey(*TreeView1, QStringLiteral("RDesktop"));
    const QModelIndex first = TreeView1->model()->index(0, 0);
    if (!computer || !first.isValid() || location().kind() != Location::Kind::Folder)
        return needs;
    const QFontMetrics metrics(TreeView1->font());
    const int room =
        view->sizeHintForIndex(first).width() - metrics.horizontalAdvance(first.data().toString());
    int level = 2; // a drive's node: under My Computer, under the Desktop
    for (const QTreeWidgetItem* up = computer->parent(); up; up = up->parent())
        ++level;
    for (const QString& name : CurrentFolder().mid(3).split(u'\\', Qt::SkipEmptyParts))
        needs = std::max(needs, TreeView1->indentation() * ++level + room +
                                    metrics.horizontalAdvance(name));
    return needs;
}

// Two thirds of the screen's free area, centred; wider where the tree's quarter would cut its
// names, as far as the screen goes.
QRect frmFileManager::firstStartRect(const QRect& available) const {
    const int treeNeeds = treeNamesWidth() + 2 * TreeView1->frameWidth() +
                          TreeView1->verticalScrollBar()->sizeHint().width();
    QSize size(available.width() * 2 / 3, available.height() * 2 / 3);
    size.setWidth(std::min(available.width(), std::max(size.width(), 4 * treeNeeds + 4)));
    QRect rect(QPoint(), size.expandedTo(minimumSize()));
    rect.moveCenter(available.center());
    return rect;
}

QRect frmFileManager::placementRect(const StartPlacement& placement) const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const auto px = [this](double twips) {
        return controls::twipsToPixels(clampTwips(twips), this);
    };

    if (placement.kind == StartPlacement::Kind::FirstStart)
        return firstStartRect(available);
    QRect design(0, 0, px(WindowSettings::DesignWidth), px(WindowSettings::DesignHeight));
    design.moveCenter(available.center());
    if (placement.kind != StartPlacement::Kind::Bounds)
        return design;

    const WindowBounds& b = placement.bounds;
    // A side stored below the window's least size (zero, negative, a few pixels) would open a
    // sliver of a window, and be saved again so: that side takes its design size instead.
    const QSize least = minimumSize().expandedTo(QSize(px(LeastWidthTwips), px(LeastHeightTwips)));
    const int width = px(b.width) < least.width() ? design.width() : px(b.width);
    const int height = px(b.height) < least.height() ? design.height() : px(b.height);
    QRect rect(px(b.left), px(b.top), width, height);
    // Bounds saved on a bigger screen are shrunk to the free area of a screen (never below the
    // window's minimum size). The window must be reachable: a screen has to show a grip of its
    // top edge, and there it is moved wholly into view; else it is centred on this screen.
    const auto fitted = [this](QRect r, const QRect& area) {
        r.setSize(r.size().boundedTo(area.size()).expandedTo(minimumSize()));
        return r;
    };
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect area = s->availableGeometry();
        const QRect shrunk = fitted(rect, area);
        const QRect grip(shrunk.left(), shrunk.top(), shrunk.width(),
                         std::min(shrunk.height(), 32));
        const QRect seen = grip.intersected(area);
        if (seen.width() >= 48 && seen.height() >= 8) {
            QRect placed = shrunk;
            placed.moveLeft(std::clamp(placed.left(), area.left(),
                                       std::max(area.left(), area.right() + 1 - placed.width())));
            placed.moveTop(std::clamp(placed.top(), area.top(),
                                      std::max(area.top(), area.bottom() + 1 - placed.height())));
            return placed;
        }
    }
    rect = fitted(rect, available);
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

void frmFileManager::saveSettings(const char* routine) {
    WindowShow show = WindowShow::Normal;
    if (isMinimized())
        show = WindowShow::Minimized;
    else if (isMaximized())
        show = WindowShow::Maximized;
    const WindowBounds bounds{
        controls::pixelsToTwips(pos().x(), this), controls::pixelsToTwips(pos().y(), this),
        controls::pixelsToTwips(width(), this), controls::pixelsToTwips(height(), this)};
    // A full disk or a read-only config folder fails every write alike: the first failure ends
    // the save and is reported once; the store keeps what it held.
    try {
        m_settings.save(show, bounds, CurrentFolder(), ListView1->viewStyle());
        for (const QString& view : listViews())
            m_settings.saveColumnWidths(view, ListView1->userColumnWidths(view));
    } catch (...) {
        ReportError(m_platform.ui(), QStringLiteral("frmFileManager.") + QLatin1String(routine),
                    failureOf(std::current_exception()));
    }
}

void frmFileManager::mnuSaveNow_click() {
    action(QStringLiteral("mnuSaveNow"))->setChecked(true);
    action(QStringLiteral("mnuSaveExit"))->setChecked(false);
    saveSettings("mnuSaveNow_Click");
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
        saveSettings("Form_Unload");
}

void frmFileManager::closeEvent(QCloseEvent* event) {
    if (!m_ending)
        Form_Unload();
    event->accept();
}

} // namespace tq
