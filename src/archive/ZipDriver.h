#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace tq::platform {
class Zip32;
}

namespace tq::archive {

class ArchiveHost;
class ArchiveMessages;

// The name array handed to the zip library: 100 slots, slot 0 the placeholder.
using ZipNameArray = std::array<QString, 100>;

// The further option flags RunZipArchive copies into the library's options, each into its own
// field; the archive class passes 0 for all of them.
struct ZipFlags {
    int16_t verbose = 0;
    int16_t encrypt = 0;
    int16_t system = 0;
    int16_t quiet = 0;
    int16_t junkDir = 0;
    int16_t noDirEntries = 0;
    uint8_t level = 0;
};

// The zip driver: clears `messages`, gives the library the print, password and comment callbacks
// (and, when `host` follows progress, the service callback that reports it and stops on
// request), sets the options and archives the first `count` names of `names`. When the archive
// exists and `update` is 0, `host` is asked "Overwrite NAME?" ("VBZip32 - File Already
// Exists!", Yes/No): Yes writes it anew with only these names, No (or no host) leaves it
// unchanged and the result is ZE_ABORT (9). Returns the library's result. A library call that fails
// outright is skipped; the result is then the last one obtained (0 if none was).
int32_t RunZipArchive(platform::Zip32& zip, ArchiveMessages& messages, int16_t count,
                      const QString& zipFileName, const ZipNameArray& names, int16_t recurse,
                      int16_t update, const QString& rootDir, const ZipFlags& flags = {},
                      ArchiveHost* host = nullptr);

} // namespace tq::archive
