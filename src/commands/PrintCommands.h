#pragma once

namespace tq {

class CommandMap;
class FileManagerContext;
namespace controls {
class ListModel;
class ListView;
}

// Prints the names in `list` on the default printer: the heading "    Path Of:  " followed by
// CurrentFolder with one trailing backslash, an empty line, then each row's text on a line of
// its own in the list's present order, and ends the document. Then it empties the list and
// shows "Done!!". Without a printer (none set up, or none that takes the heading) it prints
// nothing, keeps the list and says so: "No Printer Is Available, The File List Was Not
// Printed". Once the heading is printed, each step that fails is passed over without a word.
void PrintLW(FileManagerContext& window, controls::ListView& list);
void PrintLW(FileManagerContext& window, controls::ListModel& rows);

// Prints the folder tree's selected branch as PrintLW prints the list: the heading with the
// branch's folder (the place's name for a place), an empty line, then each node the tree shows
// from the selected one down, indented two spaces a level; then "Done!!". The tree keeps its
// nodes. Without a printer it prints nothing and says "No Printer Is Available, The Folder
// List Was Not Printed"; with no node selected it does nothing.
void printFolderList(FileManagerContext& window);

// File > Print > "File List" and the file menu's "&Print File List": PrintLW with the file list;
// File > Print > "Folder List": printFolderList.
void installPrintCommands(CommandMap& commands, FileManagerContext& window);

} // namespace tq
