#pragma once

#include "platform/Drives.h"
#include "platform/Files.h"

#include <optional>
#include <string>
#include <string_view>

struct stat;

namespace tq::platform {

// Files over POSIX calls on native byte paths, translated through the drives' map.
// Used by the program and, over a test drive map of temp folders, by the tests.
class PosixFiles : public Files {
public:
    // `windowsFolder` is what windowsFolder() answers (a Windows path).
    explicit PosixFiles(Drives& drives, QString windowsFolder = QStringLiteral("C:\\etc\\"));

    // findFirst and readFolder: PosixFilesFolders.cpp
    std::unique_ptr<FileFinder> findFirst(const QString& folder, FindDetail detail) override;
    void readFolder(const QString& folder, FindDetail detail,
                    const std::function<void(const EntryFacts&)>& take) override;
    FileEntry stat(const QString& path) override;
    std::unique_ptr<FolderProbe> probeSubfolders(const QString& folder) override;
    bool exists(const QString& path) override;
    void rename(const QString& from, const QString& to) override;
    void createFolder(const QString& path) override;
    void deleteFile(const QString& path) override;
    void removeFolder(const QString& path) override;
    bool moveFile(const QString& from, const QString& to, WorkProgress* progress) override;
    std::unique_ptr<ReadableFile> openRead(const QString& path) override;
    void writeFile(const QString& path, const QByteArray& bytes) override; // PosixFileWriting.cpp
    QString currentDirectory() override;
    QString programFolder() override;
    QString windowsFolder() override;
    QString homeFolder() override;
    std::optional<BinRecord> binRecord(const QString& item) override; // PosixBinRecords.cpp

    // The native home folder homeFolder() names: the user's own unless set (tests set one of
    // their drive map).
    void setHome(std::string native) { m_home = std::move(native); }

private:
    QString toVirtualFolder(const std::string& native);

    Drives& m_drives;
    QString m_windowsFolder;
    std::optional<std::string> m_home;
};

// The attributes, size and time of a native entry's stat (its name tells whether it is hidden).
void fillFacts(EntryFacts& facts, const struct stat& st, std::string_view name);

} // namespace tq::platform
