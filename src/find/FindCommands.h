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

// Opens the Find File dialog, modal over the main window (as the toolbar's Find button does): a
// result opens through the shell, and "Show in Folder" lists its folder in the window with its
// row selected (a folder that cannot be listed is reported under "frmFind.ShowInFolder"). It
// deletes itself when closed.
frmFind* showFindDialog(FileManagerContext& window);

// Opens the Filter dialog, modal over the main window, on the filter the file list has; Ok
// applies the choice to the list (a folder that cannot be listed then is reported under
// "frmFilters.cmdOk_Click"). It deletes itself when closed.
frmFilters* showFiltersDialog(FileManagerContext& window);

} // namespace tq::find
