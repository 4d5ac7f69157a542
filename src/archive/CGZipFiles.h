#pragma once

#include "archive/ArchiveMessages.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace tq::platform {
class Zip32;
}

namespace tq::archive {

class ArchiveHost;

// The files of one zip archive to be made and its options. The collection starts with the
// placeholder "querty" (the library's own first slot), which ZipFileCount leaves out and the
// archive call does not. Names are keys compared without regard to case. Errors are thrown as
// ArchiveError.
class CGZipFiles {
public:
    CGZipFiles(platform::Zip32& zip, ArchiveMessages& messages);

    bool RecurseFolders() const { return m_recurse == 1; }
    void setRecurseFolders(bool bRecurse) { m_recurse = bRecurse ? 1 : 0; }
    QString ZipFileName() const { return m_zipFileName; }
    void setZipFileName(const QString& sZipFileName) { m_zipFileName = sZipFileName; }
    // Stored only: the library is never asked to encrypt or to take system files.
    bool Encrypted() const { return m_encrypt == 1; }
    void setEncrypted(bool bEncrypt) { m_encrypt = bEncrypt ? 1 : 0; }
    bool IncludeSystemFiles() const { return m_system == 1; }
    void setIncludeSystemFiles(bool bInclude) { m_system = bInclude ? 1 : 0; }
    int32_t ZipFileCount() const { return static_cast<int32_t>(m_files.size()) - 1; }
    QString RootDirectory() const { return m_rootDir; }
    void setRootDirectory(const QString& sRootDir) { m_rootDir = sRootDir; }
    bool UpdatingZip() const { return m_update == 1; }
    void setUpdatingZip(bool bUpdating) { m_update = bUpdating ? 1 : 0; }

    // Appends a name; a name already collected (in any case) raises 0x800407D1 from
    // "CGZip::AddFile", "File is already in Zip List".
    void AddFile(const QString& sFileName);
    // Removes a name; one not collected raises 0x800407D2 from "CGZip::RemoveFile",
    // "File is not in Zip List".
    void RemoveFile(const QString& sFileName);
    // Builds the archive through the zip driver; the library's result, 0 on success. Any failure
    // on the way is raised again with the source "CGZipFiles::MakeZipFile" (more than 99 names:
    // 9, "Subscript out of range").
    int32_t MakeZipFile();
    QString GetLastMessage() const { return m_messages.text(); }

    // Where progress goes, stop requests come from and "Overwrite NAME?" is asked when the
    // archive exists (none: the library runs without progress and stops, and an existing
    // archive is left unchanged).
    void setHost(ArchiveHost* host) { m_host = host; }

private:
    qsizetype find(const QString& name) const;

    platform::Zip32& m_zip;
    ArchiveMessages& m_messages;
    ArchiveHost* m_host = nullptr;
    QStringList m_files{QStringLiteral("querty")};
    int16_t m_recurse = 0;
    QString m_zipFileName;
    int16_t m_encrypt = 0;
    int16_t m_system = 0;
    QString m_rootDir = QStringLiteral("\\");
    int16_t m_update = 0;
};

} // namespace tq::archive
