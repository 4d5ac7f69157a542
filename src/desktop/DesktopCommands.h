#pragma once

namespace tq {

class CommandMap;
class FileManagerContext;

// Options > View Windows Options and Help > About: each opens its dialog modally, owned by the
// main window.
void installDesktopCommands(CommandMap& commands, FileManagerContext& window);

} // namespace tq
