#pragma once

#include "platform/FileProperties.h"

namespace tq::platform {

class Drives;
class Files;

// FileProperties over statx and chmod on native paths, translated through the drives' map.
// The attributes come from `files`, so a sheet and the file list agree on them.
class PosixFileProperties : public FileProperties {
public:
    PosixFileProperties(Drives& drives, Files& files) : m_drives(drives), m_files(files) {}

    FileFacts facts(const QString& path) override;
    void setReadOnly(const QString& path, bool readOnly) override;

private:
    Drives& m_drives;
    Files& m_files;
};

} // namespace tq::platform
