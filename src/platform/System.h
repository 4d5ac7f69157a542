#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace tq::platform {

// Platform numbers of the version record: the two Windows families and ours.
namespace osplatform {
constexpr uint32_t Win32Windows = 1;
constexpr uint32_t Win32NT = 2;
constexpr uint32_t Linux = 10;
} // namespace osplatform

// The operating system's version record.
struct OsVersion {
    uint32_t platformId = 0;
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;
    QString servicePack; // the update text (at most 127 characters)
    QString systemName;  // the system's own name for itself ("Debian GNU/Linux 12 (bookworm)")
};

// Facts about the machine and its user, and starting programs by command line.
class System {
public:
    virtual ~System() = default;

    virtual OsVersion version() = 0;
    // The computer's name in full (callers cut it to their buffer).
    virtual QString computerName() = 0;
    // The login name of the user running the program.
    virtual QString userName() = 0;
    // The machine's physical memory in bytes; 0 when it cannot be told.
    virtual int64_t physicalMemory() = 0;
    // Asks that a large buffer about to be filled (a decoded picture) be backed by large pages
    // where the machine has them: far fewer page faults on first touch. Only a hint, harmless
    // for small buffers; by default none is given.
    virtual void preferLargePages(void* /*data*/, size_t /*bytes*/) {}
    // Starts a program with a normal window: `commandLine` is its Windows path (in double
    // quotes when it holds spaces) and its arguments. Never through a shell. Throws Failure
    // (53 when the program does not exist or cannot be started).
    virtual void startProgram(const QString& commandLine) = 0;
    // Opens the user's terminal in `folder` (a Windows folder path), its working folder.
    // Throws Failure: 53 when no terminal is installed or it cannot be started, 76 when the
    // folder does not exist.
    virtual void openTerminal(const QString& folder) = 0;
};

} // namespace tq::platform
