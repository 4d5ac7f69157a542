/*
 * Turns the stored option properties into one UnzipOptions, runs the extraction through VBUnzip
 * and passes its result back. Values that must fit 16 bits are checked before the driver starts,
 * so an overflow leaves the messages and the last report as they were. Errors leave under this
 * class's own source name.
 */
#include "archive/CGUnzipFiles.h"

#include "archive/ArchiveError.h"
#include "archive/ArchiveHost.h"
#include "archive/UnzipDriver.h"
#include "platform/Failure.h"

#include <QCoreApplication>
#include <limits>

namespace tq::archive {

namespace {

// Range check before narrowing: 32767 passes, 32768 raises error 6. The source stays empty because
// the handler in Unzip fills it in.
int16_t toInteger(int32_t value) {
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw ArchiveError(ErrOverflow, QString(),
                           QCoreApplication::translate("CGUnzipFiles", "Overflow"));
    return static_cast<int16_t>(value);
}

} // namespace

CGUnzipFiles::CGUnzipFiles(platform::Unzip32& unzip, platform::Ui& ui, ArchiveMessages& messages)
    : m_unzip(unzip), m_ui(ui), m_messages(messages) {}

int32_t CGUnzipFiles::Unzip(const QString& sZipFileName, const QString& sExtractDir) {
    const QString source = QStringLiteral("CGUnZipFiles::Unzip");
    try {
        // An empty argument keeps the stored value; a non-empty one is stored and so also serves
        // later calls.
        if (!sZipFileName.isEmpty())
            m_zipFileName = sZipFileName;
        if (!sExtractDir.isEmpty())
            m_extractDir = sExtractDir;
        UnzipOptions options;
        options.extractNewer = m_extractNewer;
        options.spaceToUnderScore = m_spaceToUnderScore;
        options.promptOverwrite = m_promptOverwrite;
        options.messageLevel = toInteger(m_messageLevel);
        options.writeToStdOut = m_writeToStdOut;
        options.testZip = m_testZip;
        options.extractList = toInteger(m_extractList);
        options.extractOnlyNewer = m_extractOnlyNewer;
        options.displayComment = m_displayComment;
        options.honorDirectories = m_honorDirectories;
        options.overWriteFiles = m_overWriteFiles;
        options.convertCRtoCRLF = m_convertCRtoCRLF;
        options.verbose = m_verbose;
        options.caseSensitive = m_caseSensitive;
        options.privilege = toInteger(m_privilege);
        // Built in any case but used only when no host was set; it must live until VBUnzip
        // returns.
        UiArchiveHost uiHost(m_ui);
        return VBUnzip(m_unzip, m_messages, m_host ? *m_host : uiHost, m_zipFileName, m_extractDir,
                       options, &m_report);
    } catch (const ArchiveError& error) {
        // Number and text are kept; only the source is replaced, so callers do not see the
        // driver's.
        throw ArchiveError(error.number, source, error.description);
    } catch (const platform::Failure& failure) {
        throw ArchiveError(failure.code, source, failure.description);
    }
}

} // namespace tq::archive
