#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace tq::platform {
class Unzip32;
}

namespace tq::archive {

class ArchiveHost;
class ArchiveMessages;

// The fifteen extraction options, in the order of CGUnzipFiles' fields.
struct UnzipOptions {
    int16_t extractNewer = 0;      // nfflag
    int16_t spaceToUnderScore = 0; // SpaceToUnderscore
    int16_t promptOverwrite = 0;   // PromptToOverwrite
    int16_t messageLevel = 2;      // fQuiet
    int16_t writeToStdOut = 0;     // ncflag
    int16_t testZip = 0;           // ntflag
    int16_t extractList = 0;       // nvflag
    int16_t extractOnlyNewer = 0;  // ExtractOnlyNewer
    int16_t displayComment = 0;    // nzflag
    int16_t honorDirectories = 1;  // ndflag
    int16_t overWriteFiles = 1;    // noflag
    int16_t convertCRtoCRLF = 0;   // naflag
    int16_t verbose = 0;           // nZIflag
    int16_t caseSensitive = 1;     // C_flag
    int16_t privilege = 0;         // fPrivilege
};

// What one extraction did, besides its result.
struct UnzipReport {
    QStringList written;           // the files and links written, named below the target folder
    bool replaceCancelled = false; // a replace question was answered Cancel
};

// The extraction driver: resets the unzip side's state (ArchiveMessages, the print text, the
// no-password flag), fills the library's records and extracts every entry of `zipFileName`
// into `extractDir`. The library's questions go to `host`: "Overwrite NAME?" (Yes 102, No 100,
// Cancel 104; after a Cancel no further entry is written, the library stopping at the next one)
// and "Please Enter The Password!", masked (an empty answer or cancel refuses this and every
// later request of the extraction; asked again after a password that did not fit, the prompt
// says so). Returns the library's result and fills `report` when given; any failure on the way
// is raised again as ArchiveError with the source "CodeModule::VBUnzip".
int32_t VBUnzip(platform::Unzip32& unzip, ArchiveMessages& messages, ArchiveHost& host,
                const QString& zipFileName, const QString& extractDir, const UnzipOptions& options,
                UnzipReport* report = nullptr);

} // namespace tq::archive
