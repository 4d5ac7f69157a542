#pragma once

#include "platform/Drives.h"
#include "platform/TreeScan.h"

namespace tq::platform {

// TreeScan over POSIX folder descriptors: one open and one fstat per folder, a stat only for the
// entries whose facts are asked for (and for links and entries of unknown kind).
class PosixTreeScan : public TreeScan {
public:
    explicit PosixTreeScan(Drives& drives) : m_drives(drives) {}

    ScanFolder root(const QString& path) override;
    std::unique_ptr<FolderScan> open(const ScanFolder& folder) override;

private:
    Drives& m_drives;
};

} // namespace tq::platform
