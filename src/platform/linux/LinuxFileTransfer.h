#pragma once

#include "platform/Drives.h"
#include "platform/FileTransfer.h"

namespace tq::platform {

// The transfer engine's calls over POSIX on native byte paths, through the drives' map. Used by
// the program and, over a test drive map of temp folders, by the tests.
class LinuxFileTransfer : public FileTransfer {
public:
    explicit LinuxFileTransfer(Drives& drives) : m_drives(drives) {}

    EntryNode inspect(const QString& path) override;
    std::vector<QString> children(const QString& folder) override;
    void rename(const QString& from, const QString& to, bool replace) override;
    bool copyFile(const QString& from, const QString& to, const CopyOptions& options,
                  CopyWatch& watch) override;
    bool link(const QString& existing, const QString& to, const CopyOptions& options) override;
    void createFolder(const QString& to) override;
    FolderFacts folderFacts(const QString& folder) override;
    void setFolderFacts(const QString& to, const FolderFacts& facts) override;
    void remove(const QString& path) override;

private:
    std::string native(const QString& path) const;

    Drives& m_drives;
};

} // namespace tq::platform
