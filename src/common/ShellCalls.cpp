/*
 * Wraps the two shell requests, opening a file and showing its properties, and returns the shell's
 * code without interpreting it.
 */
#include "common/ShellCalls.h"

#include "platform/Files.h"
#include "platform/Shell.h"

namespace tq {

QString programFolderPath(platform::Files& files) {
    QString folder = files.programFolder();
    // A program folder at a drive root comes out as "C:", without its backslash.
    if (folder.endsWith(u'\\'))
        folder.chop(1);
    return folder;
}

intptr_t ShellOpen(platform::Shell& shell, platform::Files& files, QWidget* owner,
                   const QString& file) {
    return shell.execute(owner, QStringLiteral("Open"), file, QString(), programFolderPath(files),
                         platform::showcmd::ShowNormal);
}

intptr_t ShowProperties(platform::Shell& shell, const QString& path, QWidget* owner) {
    platform::ShellExecuteInfo info;
    info.cbSize = 60;
    // InvokeIdList lets the shell find "properties" among the item's context menu verbs, and
    // FlagNoUi keeps its error boxes away.
    info.fMask = platform::seemask::InvokeIdList | platform::seemask::NoCloseProcess |
                 platform::seemask::FlagNoUi;
    info.hwnd = owner;
    info.lpVerb = QStringLiteral("properties");
    info.lpFile = path;
    info.nShow = platform::showcmd::Hide;
    // Starts at 0, so a call that leaves the field untouched reads as a failure (32 or less).
    info.hInstApp = 0;
    info.lpIDList = nullptr;
    // Only the instance code tells how it went; the call's own result is not used.
    shell.executeEx(info);
    return info.hInstApp;
}

} // namespace tq
