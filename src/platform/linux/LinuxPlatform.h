#pragma once

#include "platform/Platform.h"
#include "platform/linux/LinuxDrives.h"

#include <memory>
#include <thread>

namespace tq::platform {

// The platform of the real program on a Linux desktop, with the given zip services, on `drives`
// (the mounted volumes read by then, see DrivesReadAhead) or on drives read now when null.
std::unique_ptr<Platform> makeLinuxPlatform(const ZipServices& zip,
                                            std::unique_ptr<LinuxDrives> drives = nullptr);

// Reads the mounted volumes and their letters on a thread of its own while the program starts
// (they need no display): begun before the application object is made, taken for
// makeLinuxPlatform after. take() waits for the read; the destructor too.
class DrivesReadAhead {
public:
    DrivesReadAhead();
    ~DrivesReadAhead();
    DrivesReadAhead(const DrivesReadAhead&) = delete;
    DrivesReadAhead& operator=(const DrivesReadAhead&) = delete;

    std::unique_ptr<LinuxDrives> take();

private:
    std::unique_ptr<LinuxDrives> m_drives;
    std::thread m_thread;
};

} // namespace tq::platform
