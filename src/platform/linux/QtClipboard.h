#pragma once

#include "platform/Clipboard.h"

namespace tq::platform {

class Drives;

// The clipboard of the desktop session through Qt (the X11 CLIPBOARD selection, Wayland's data
// device), the paths turned between program and native through the drive map.
class QtClipboard : public Clipboard {
public:
    explicit QtClipboard(Drives& drives) : m_drives(drives) {}
    void setFiles(const FileList& files) override;
    std::optional<FileList> files() override;
    void clear() override;

private:
    Drives& m_drives;
};

} // namespace tq::platform
