#pragma once

#include "filelist/ListInteraction.h"
#include "filelist/ListSorting.h"
#include "filelist/ListSwitches.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace tq {

class CheckedRowsPanel;
class FileManagerContext;
class FolderView;
namespace controls {
class ListView;
}

// What the file list's commands work on besides the window's door: the list itself, the bars
// the View menu shows and hides, and where the status and caption texts go.
struct FileListParts {
    FolderView& view;
    controls::ListView& list;
    QWidget& toolBar;
    QWidget& statusBar;
    QWidget& launchBar;
    // Sets a status bar panel (numbered from 1).
    std::function<void(int panel, const QString& text)> setPanelText;
    // Names a hovered row's path in the caption.
    std::function<void(const QString& path)> hovered;
};

// The file list's own commands: the sort order items of the Options and list menus, View >
// "&Arrange"'s columns and a header click; "Refresh" (F5) on both menus, reported under
// mnuRefresh1_Click and mnuRefresh_Click; the check-box, grid-line and bar switches; Select All and
// Invert; the checked-rows panel (3) after a click, a check or a listing; and the mouse in the
// list.
class FileListCommands : public QObject {
public:
    FileListCommands(FileManagerContext& window, FileListParts parts, QObject* parent);

    void sortAscending() { m_sorting.sortAscending(); }
    void sortDescending() { m_sorting.sortDescending(); }
    // Ticks (true) or clears (false) every row's check box.
    void SetAllChecks(bool checked) { m_interaction.SetAllChecks(checked); }
    // A click in the list: the checked rows' count and bytes to panel 3.
    void listClicked();

private:
    void wire();

    FileManagerContext& m_window;
    FileListParts m_parts;
    ListSorting m_sorting;
    ListSwitches m_switches;
    ListInteraction m_interaction;
    CheckedRowsPanel* m_checkedPanel = nullptr; // a child, made by wire()
};

// Wires the file list's commands into the window's command map; the commands live as long as
// the folder view (they are its child), which goes before the list.
FileListCommands& installFileListCommands(FileManagerContext& window, FileListParts parts);

} // namespace tq
