#include "commands/BarCommands.h"

#include "common/ShellCalls.h"
#include "controls/CommandMap.h"
#include "controls/ListView.h"
#include "platform/Platform.h"
#include "window/FileManagerContext.h"

#include <QAction>
#include <QCoreApplication>

#include <array>
#include <functional>

namespace tq {

namespace {

// Compares the whole key, ignoring case: "find" matches "Find", but "Find File" does not.
bool is(const QString& key, const char* name) {
    return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// A bar action ends at its first failure and says nothing: whatever a command throws stays here.
void silently(const std::function<void()>& action) {
    // Catches only what is thrown before the action returns; work that a command leaves running
    // reports its failures through its own callback.
    try {
        action();
    } catch (...) {
    }
}

void choose(FileManagerContext& window, const char* item) {
    window.commands().choose(QLatin1String(item));
}

// Only the Options menu's pair is marked: the list menu's marks keep what they showed, as after
// a column click. The order changes; sorting stays on and the column stays.
void sortOrder(FileManagerContext& window, bool ascending) {
    window.commands().item(QStringLiteral("mnuAscending")).setChecked(ascending);
    window.commands().item(QStringLiteral("mnuDescending")).setChecked(!ascending);
    window.rows().setSortOrder(ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

struct LaunchProgram {
    const char* key;
    const char* path;
    const char* standIn; // the kind of program that stands for it on the desktop
};

constexpr std::array<LaunchProgram, 4> launchPrograms{{
    {"Internet Explorer", "C:\\Program Files\\Iexplore.exe",
     QT_TRANSLATE_NOOP("BarCommands", "Web Browser")},
    {"Notepad", "C:\\Windows\\Notepad.exe", QT_TRANSLATE_NOOP("BarCommands", "Text Editor")},
    {"MS Paint", "C:\\Windows\\Pbrush.exe", QT_TRANSLATE_NOOP("BarCommands", "Paint Program")},
    {"Wordpad", "C:\\Program Files\\Accessories\\Wordpad.exe",
     QT_TRANSLATE_NOOP("BarCommands", "Word Processor")},
}};

// Starts a launch bar program; where the desktop has nothing to stand for it, says so.
void launch(FileManagerContext& window, const LaunchProgram& program) {
    platform::Platform& platform = window.platform();
    if (ShellOpen(platform.shell(), platform.files(), window.ownerWindow(),
                  QString::fromLatin1(program.path)) > 32)
        return;
    platform.ui().messageBox(
        QCoreApplication::translate("BarCommands", "Unable To Start %1: No %2 Is Installed")
            .arg(QLatin1String(program.key),
                 QCoreApplication::translate("BarCommands", program.standIn)));
}

} // namespace

// Searches the table from the top, ignoring case, so "NOTEPAD" finds the "Notepad" path. An
// unknown key gives an empty string, which callers must test for.
QString launchProgramPath(const QString& key) {
    for (const LaunchProgram& program : launchPrograms)
        if (is(key, program.key))
            return QString::fromLatin1(program.path);
    return QString();
}

void tbToolBar_ButtonClick(FileManagerContext& window, const QString& key) {
    silently([&] {
        if (is(key, "Cut"))
            choose(window, "mnuCut");
        else if (is(key, "Copy"))
            choose(window, "mnuCopy");
        else if (is(key, "Paste"))
            choose(window, "mnuPaste");
        else if (is(key, "Delete"))
            choose(window, "mnuDeleteFile");
        else if (is(key, "Find"))
            choose(window, "mnuFind");
        else if (is(key, "Properties"))
            choose(window, "mnuFileProperties");
        else if (is(key, "Recycle"))
            choose(window, "mnuEmptyRecycleBin");
        else if (is(key, "Restore"))
            choose(window, "mnuRBRestore");
        else if (is(key, "Sort Ascending"))
            sortOrder(window, true);
        else if (is(key, "Sort Descending"))
            sortOrder(window, false);
    });
}

void Toolbar1_ButtonClick(FileManagerContext& window, const QString& key) {
    silently([&] {
        if (is(key, "extracticon")) {
            choose(window, "mnuExtractIcon");
        } else if (is(key, "imageviewer")) {
            choose(window, "mnuImageViewer");
        } else {
            for (const LaunchProgram& program : launchPrograms)
                if (is(key, program.key))
                    launch(window, program);
        }
    });
}

} // namespace tq
