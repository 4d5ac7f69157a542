/*
 * Runs the zip library once over a list of names. Callbacks and options are filled first, then
 * ZpInit, ZpSetOptions and ZpArchive are called in that order. During those calls the library can
 * come back through the callbacks, which collect its printed text in the messages and pass
 * questions and progress to the host. The option record and the name arrays hold bare pointers
 * into local strings, so those strings must live until ZpArchive returns.
 */
#include "archive/ZipDriver.h"

#include "archive/ArchiveHost.h"
#include "archive/ArchiveMessages.h"
#include "platform/ArchiveNames.h"
#include "platform/Failure.h"
#include "platform/NativeNames.h"
#include "platform/Zip32.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace tq::archive {

using namespace platform;

int32_t RunZipArchive(Zip32& zip, ArchiveMessages& messages, int16_t count,
                      const QString& zipFileName, const ZipNameArray& names, int16_t recurse,
                      int16_t update, const QString& rootDir, const ZipFlags& flags,
                      ArchiveHost* host) {
    messages.clear();

    ZIPUSERFUNCTIONS functions;
    functions.print = [&messages](const char* text, unsigned long size) {
        // Reading stops at the first null byte or after size bytes, so the text needs no
        // terminator.
        messages.append(QString::fromUtf8(text, static_cast<qsizetype>(strnlen(text, size))));
        return 0;
    };
    functions.password = [](char*, int, const char*, const char*) { return 1; };
    functions.comment = [](char* comment) { return comment; };
    // An archive already there is never changed without a word: the host's Yes writes it anew
    // with only these files; No, or no host to ask, leaves it as it is.
    functions.replace = [host](const char* name) {
        if (!host)
            return 0;
        return host->ask(QCoreApplication::translate("ZipDriver", "Overwrite ") +
                             archivenames::decodePath(name) + u'?',
                         QCoreApplication::translate("ZipDriver", "VBZip32 - File Already Exists!"),
                         MsgButtons::YesNo, MsgIcon::Exclamation) == MsgResult::Yes
                   ? 1
                   : 0;
    };
    // Without this callback the host's cancelled() is not polled here during the run.
    if (host && host->followsProgress()) {
        functions.service = [host](const char* name, int64_t done, int64_t total) {
            host->progress(done, total, archivenames::decodePath(name));
            return host->cancelled() ? 1 : 0;
        };
    }

    // The library reads ANSI texts: the program's paths as bytes, losslessly.
    const std::string rootText = encodeName(rootDir.toUpper());
    ZPOPT options;
    options.fVerbose = flags.verbose;
    options.fEncrypt = flags.encrypt;
    options.fSystem = flags.system;
    options.fQuiet = flags.quiet;
    options.fJunkDir = flags.junkDir;
    options.fNoDirEntries = flags.noDirEntries;
    options.fRecurse = recurse;
    options.fUpdate = update;
    options.fLevel = flags.level;
    options.Date = nullptr;
    options.szRootDir = rootText.c_str();

    std::vector<std::string> texts;
    texts.reserve(names.size());
    for (const QString& name : names)
        texts.push_back(encodeName(name));
    // Pointers are taken only once texts is complete: an element moved by later growth could leave
    // its c_str() dangling.
    std::vector<const char*> vector;
    for (const std::string& text : texts)
        vector.push_back(text.c_str());
    const std::string zipText = encodeName(zipFileName);

    int32_t result = 0;
    // Only Failure is swallowed; another exception leaves RunZipArchive.
    auto attempt = [](const auto& call) {
        try {
            call();
        } catch (const Failure&) {
            // A call that cannot be made is skipped; the next one is tried.
        }
    };
    attempt([&] { zip.ZpInit(&functions); });
    attempt([&] { zip.ZpSetOptions(&options); });
    // Slot 0 counts too: a count of 3 passes slots 0, 1 and 2, and a count of 150 is cut to the
    // array's 100.
    const int32_t argc = std::min<int32_t>(count, static_cast<int32_t>(vector.size()));
    attempt([&] { result = zip.ZpArchive(ZCL{argc, zipText.c_str(), vector.data()}); });
    return result;
}

} // namespace tq::archive
