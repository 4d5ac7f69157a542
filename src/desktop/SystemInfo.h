#pragma once

#include "platform/Registry.h"

#include <QString>

namespace tq {
namespace platform {
class Files;
class System;
class Ui;
} // namespace platform

// What starting the system-information program reaches; four services, so they travel as one
// (the About box only hands them on).
struct SysInfoServices {
    platform::Registry& registry;
    platform::System& system;
    platform::Files& files;
    platform::Ui& ui;
};

// Reads one value into `result`: a text as it is, a DWORD as its decimal number, any other
// type leaves `result` as it was. False (and `result` empty) when the key cannot be opened
// with read, write and create-link rights or the value cannot be read.
bool GetKeyValue(platform::Registry& registry, platform::Hive root, const QString& key,
                 const QString& name, QString& result);

// Starts the system-information program the registry names: the "PATH" of the MSINFO key,
// else "MSINFO32.EXE" in the folder of the shared tools' "MSINFO" value. Shows "System
// Information Is Unavailable At This Time" when neither leads to a program that starts.
void StartSysInfo(const SysInfoServices& services);

} // namespace tq
