#pragma once

namespace tq {
class CommandMap;
class FileManagerContext;
} // namespace tq

namespace tq::find {

class frmFilters;
class frmFind;

// Wires the Find and Filter dialogs' menu items.
void installFindCommands(CommandMap& commands, FileManagerContext& window);

// Opens the Find File dialog, modal over the main window (as the toolbar's Find button does);
// it deletes itself when closed.
frmFind* showFindDialog(FileManagerContext& window);

// Opens the Filter dialog, modal over the main window; it deletes itself when closed.
frmFilters* showFiltersDialog(FileManagerContext& window);

} // namespace tq::find
