/*
 * Runs one extraction: it translates the options into the library's DCL structure, supplies the
 * callbacks and waits for the result. The callbacks share one UnzipCallbacks object, which carries
 * the printed text and the password state from one callback to the next, and they reach the user
 * through the ArchiveHost. A cancelled replace question is recorded in the report, where the
 * service callback finds it and asks the library to stop.
 */
#include "archive/UnzipDriver.h"

#include "archive/ArchiveError.h"
#include "archive/ArchiveHost.h"
#include "archive/ArchiveMessages.h"
#include "platform/ArchiveNames.h"
#include "platform/Failure.h"
#include "platform/NativeNames.h"
#include "platform/Unzip32.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstring>
#include <string>

namespace tq::archive {

using namespace platform;

namespace {

// The unzip side's state for one extraction.
struct UnzipCallbacks {
    ArchiveMessages& messages;
    ArchiveHost& host;
    UnzipReport& report;
    QString printText;
    // Set once the user declines to give a password, so that later requests in this extraction are
    // refused without asking.
    bool noPassword = false;
    bool gavePassword = false;

    // Gathers the pieces in printText and stores the whole text each time, so a reader of the
    // messages sees everything printed so far. The length is bounded by `size` as well as by a
    // NUL, and a piece starting with a newline is replaced as a whole by one CRLF.
    int print(const char* text, unsigned long size) {
        QString piece = QString::fromUtf8(text, static_cast<qsizetype>(strnlen(text, size)));
        if (piece.startsWith(u'\n'))
            piece = QStringLiteral("\r\n");
        printText += piece;
        messages.set(printText);
        return 0;
    }

    int replace(char* name) {
        // Reads at most 256 bytes, even when no NUL is found within them.
        const QString file =
            archivenames::decodePath(std::string(name, strnlen(name, 256)).c_str());
        switch (
            host.ask(QCoreApplication::translate("UnzipDriver", "Overwrite ") + file + u'?',
                     QCoreApplication::translate("UnzipDriver", "VBUnZip32 - File Already Exists!"),
                     MsgButtons::YesNoCancel, MsgIcon::Exclamation)) {
        case MsgResult::Yes:
            // Before `::` the compiler looks only for namespaces and types, so `replace` here is
            // not this method.
            return replace::Yes;
        case MsgResult::No:
            return replace::No;
        default:
            // Any answer but Yes or No counts as Cancel. None answers for this file only; the flag
            // is what makes the service callback end the run.
            report.replaceCancelled = true;
            return replace::None;
        }
    }

    // Returns 0 with the password in `buffer`, or 1 when there is none to give.
    int password(char* buffer, int size) {
        if (noPassword)
            return 1;
        // The library asks again only when the password it was given does not fit.
        const QString prompt =
            gavePassword
                ? QCoreApplication::translate("UnzipDriver", "The Password Was Wrong. Please "
                                                             "Enter The Password!")
                : QCoreApplication::translate("UnzipDriver", "Please Enter The Password!");
        const std::optional<QString> answer =
            host.askText(prompt, QString(), QString(), InputEcho::Password);
        if (!answer || answer->isEmpty()) {
            noPassword = true;
            return 1;
        }
        // Must come before the `size - 1` below, which would turn into a huge unsigned limit for a
        // size of 0.
        if (size <= 0)
            return 1;
        std::memset(buffer, 0, static_cast<size_t>(size));
        // At most size - 1 bytes, cut between characters, then the NUL already there.
        std::string bytes;
        // A surrogate pair is taken as one unit so that its UTF-8 bytes stay together. With size 5
        // the limit is 4 bytes: "aé€" needs 1 + 2 + 3, so "aé" is kept and the last character
        // dropped.
        for (qsizetype i = 0; i < answer->size(); ++i) {
            const qsizetype width = answer->at(i).isHighSurrogate() ? 2 : 1;
            const std::string next = answer->mid(i, width).toStdString();
            if (bytes.size() + next.size() > static_cast<size_t>(size - 1))
                break;
            bytes += next;
            i += width - 1;
        }
        std::memcpy(buffer, bytes.data(), bytes.size());
        gavePassword = true;
        return 0;
    }
};

} // namespace

int32_t VBUnzip(Unzip32& unzip, ArchiveMessages& messages, ArchiveHost& host,
                const QString& zipFileName, const QString& extractDir, const UnzipOptions& options,
                UnzipReport* report) {
    try {
        messages.clear();
        UnzipReport local;
        UnzipReport& done = report ? *report : local;
        // Clears what an earlier call left, since the caller may pass the same report again.
        done = UnzipReport();
        // The callbacks below refer to this object and to other locals, so they are valid only
        // while this call runs.
        UnzipCallbacks state{messages, host, done, QString(), false, false};

        USERFUNCTIONS functions;
        functions.print = [&state](const char* text, unsigned long size) {
            return state.print(text, size);
        };
        functions.sound = nullptr;
        functions.replace = [&state](char* name) { return state.replace(name); };
        functions.password = [&state](char* buffer, int size, const char*, const char*) {
            return state.password(buffer, size);
        };
        functions.sendApplicationMessage = [](const EntryReport&) {};
        // A return of 1 asks the library to stop. The replace flag is tested first because it must
        // also work for a host that does not follow progress.
        functions.service = [&host, &done](const char* name, int64_t bytes, int64_t total) {
            if (done.replaceCancelled)
                return 1; // the user's Cancel stops the extraction here
            if (!host.followsProgress())
                return 0;
            host.progress(bytes, total, QString::fromUtf8(name));
            return host.cancelled() ? 1 : 0;
        };
        // Splits on '/' before decoding, so only separators in the raw name divide it; the decoded
        // parts are then joined with backslashes.
        functions.written = [&done](const char* name) {
            QStringList parts;
            for (const QByteArray& part : QByteArray(name).split('/'))
                parts.append(decodeName(part.toStdString()));
            done.written.append(parts.join(u'\\'));
        };

        // Named variables because `dcl` keeps only their c_str() pointers; they must stay alive
        // and unchanged until the library returns.
        const std::string zipText = encodeName(zipFileName);
        const std::string dirText = encodeName(extractDir);
        DCL dcl;
        dcl.ExtractOnlyNewer = options.extractOnlyNewer;
        dcl.SpaceToUnderscore = options.spaceToUnderScore;
        dcl.PromptToOverwrite = options.promptOverwrite;
        dcl.fQuiet = options.messageLevel;
        dcl.ncflag = options.writeToStdOut;
        dcl.ntflag = options.testZip;
        dcl.nvflag = options.extractList;
        dcl.nfflag = options.extractNewer;
        dcl.nzflag = options.displayComment;
        dcl.ndflag = options.honorDirectories;
        dcl.noflag = options.overWriteFiles;
        dcl.naflag = options.convertCRtoCRLF;
        dcl.nZIflag = options.verbose;
        dcl.C_flag = options.caseSensitive;
        dcl.fPrivilege = options.privilege;
        dcl.lpszZipFN = zipText.c_str();
        dcl.lpszExtractDir = dirText.c_str();

        // No include or exclude names: every entry.
        const char* const none[100] = {};
        return unzip.Wiz_SingleEntryUnzip(0, none, 0, none, &dcl, &functions);
    } catch (const ArchiveError& error) {
        // Puts the driver's name in as source; CGUnzipFiles::Unzip catches this and sets its own.
        throw ArchiveError(error.number, QStringLiteral("CodeModule::VBUnzip"), error.description);
    } catch (const Failure& failure) {
        throw ArchiveError(failure.code, QStringLiteral("CodeModule::VBUnzip"),
                           failure.description);
    }
}

} // namespace tq::archive
