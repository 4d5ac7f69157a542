/*
 * Collects names for one archive and hands them with the stored options to RunZipArchive in a
 * single call. Adding and removing both rely on the same case-blind search, which keeps duplicates
 * out of the list. The list is not emptied after a run, so a second call would pass the same names
 * again.
 */
#include "archive/CGZipFiles.h"

#include "archive/ArchiveError.h"
#include "archive/ZipDriver.h"
#include "platform/Failure.h"

#include <QCoreApplication>

namespace tq::archive {

CGZipFiles::CGZipFiles(platform::Zip32& zip, ArchiveMessages& messages)
    : m_zip(zip), m_messages(messages) {}

// Linear search giving the index of the match or -1; "A.TXT" finds "a.txt". The placeholder entry
// is searched too.
qsizetype CGZipFiles::find(const QString& name) const {
    for (qsizetype i = 0; i < m_files.size(); ++i)
        if (m_files[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void CGZipFiles::AddFile(const QString& sFileName) {
    if (find(sFileName) >= 0)
        throw ArchiveError(
            ErrFileAlreadyInList, QStringLiteral("CGZip::AddFile"),
            QCoreApplication::translate("CGZipFiles", "File is already in Zip List"));
    m_files.append(sFileName);
}

void CGZipFiles::RemoveFile(const QString& sFileName) {
    const qsizetype at = find(sFileName);
    if (at < 0)
        throw ArchiveError(ErrFileNotInList, QStringLiteral("CGZip::RemoveFile"),
                           QCoreApplication::translate("CGZipFiles", "File is not in Zip List"));
    m_files.removeAt(at);
}

int32_t CGZipFiles::MakeZipFile() {
    const QString source = QStringLiteral("CGZipFiles::MakeZipFile");
    try {
        ZipNameArray names;
        int16_t count = 0;
        for (const QString& file : m_files) {
            // Tested before the write, so a list longer than the array raises an error and nothing
            // is zipped.
            if (count >= static_cast<int16_t>(names.size()))
                throw ArchiveError(
                    ErrSubscriptOutOfRange, source,
                    QCoreApplication::translate("CGZipFiles", "Subscript out of range"));
            // The placeholder takes slot 0 and is counted: two added files give a count of 3.
            names[static_cast<size_t>(count++)] = file;
        }
        return RunZipArchive(m_zip, m_messages, count, m_zipFileName, names, m_recurse, m_update,
                             m_rootDir, ZipFlags{}, m_host);
    } catch (const ArchiveError& error) {
        // Gives driver errors this method's source while keeping their number and text.
        throw ArchiveError(error.number, source, error.description);
    } catch (const platform::Failure& failure) {
        throw ArchiveError(failure.code, source, failure.description);
    }
}

} // namespace tq::archive
