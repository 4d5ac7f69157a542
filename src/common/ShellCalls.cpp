/*
 * Fills in the shell requests for opening a file and for showing its properties, and works out the
 * program folder that opening uses as working folder.
 */
#include "common/ShellCalls.h"

#include "platform/Platform.h"

namespace tq {

QString programFolderPath(platform::Platform& platform) {
    QString folder = platform.files().programFolder();
    if (folder.endsWith(u'\\'))
        folder.chop(1);
    return folder;
}

intptr_t ShellOpen(platform::Platform& platform, QWidget* owner, const QString& file) {
    return platform.shell().execute(owner, QStringLiteral("Open"), file, QString(),
                                    programFolderPath(platform), platform::showcmd::ShowNormal);
}

intptr_t ShowProperties(platform::Platform& platform, const QString& path, QWidget* owner) {
    platform::ShellExecuteInfo info;
    info.cbSize = 60;
    // The properties verb belongs to the shortcut menu, not to the file's class, and InvokeIdList
    // lets the shell find it there. FlagNoUi keeps the shell's error boxes away.
    info.fMask = platform::seemask::InvokeIdList | platform::seemask::NoCloseProcess |
                 platform::seemask::FlagNoUi;
    info.hwnd = owner;
    info.lpVerb = QStringLiteral("properties");
    info.lpFile = path;
    info.nShow = platform::showcmd::Hide;
    // Starts at 0 so that a call which leaves the field alone reads as a failure.
    info.hInstApp = 0;
    info.lpIDList = nullptr;
    // Only the instance code tells how it went; the call's own result is not used.
    platform.shell().executeEx(info);
    return info.hInstApp;
}

} // namespace tq
