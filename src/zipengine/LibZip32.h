#pragma once

#include "platform/Drives.h"
#include "platform/Zip32.h"

namespace tq::platform {

// zip32 over libzip. Entries are deflated (level 6 unless fLevel says otherwise) and keep their
// Unix modes and modification times (also in an extended-time extra field); names are stored as
// UTF-8 with the UTF-8 flag, names that are not UTF-8 as their raw bytes without it. Symbolic
// links met while recursing are stored as links; named links are followed. The archive is
// written to a temporary file beside it and renamed into place only when complete, so a failed
// or stopped call leaves no archive (and an existing one unchanged). Names that match no file
// print "zip warning: name not matched: NAME" and are skipped.
class LibZip32 : public Zip32 {
public:
    explicit LibZip32(Drives& drives) : m_drives(drives) {}

    int ZpInit(const ZIPUSERFUNCTIONS* functions) override;
    int ZpSetOptions(const ZPOPT* options) override;
    ZPOPT ZpGetOptions() override;
    int ZpArchive(ZCL command) override;

private:
    Drives& m_drives;
};

} // namespace tq::platform
