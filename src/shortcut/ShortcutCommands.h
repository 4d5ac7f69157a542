#pragma once

#include <functional>

class QDialog;

namespace tq {

class CommandMap;
class FileManagerContext;

// File > New > Shortcut and the list menu's Create Shortcut: the Create Shortcut dialog for the
// selected row. `showModal` shows the dialog modally (tests answer it instead).
void installShortcutCommands(CommandMap& commands, FileManagerContext& window,
                             std::function<void(QDialog&)> showModal = {});

// Opens the dialog for the selected row (target, name and folder filled in), shows it with
// `showModal`, then lists the current folder again.
void OpenCreateShortcut(FileManagerContext& window, const std::function<void(QDialog&)>& showModal);

} // namespace tq
