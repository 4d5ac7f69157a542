/*
 * Wraps a zip and an unzip implementation: calls are recorded, then archiving and extraction go to
 * the wrapped one unless a result is scripted, in which case preset input is fed to the caller's
 * callbacks. Zipping needs ZpInit and ZpSetOptions before ZpArchive, whose record combines the
 * callbacks and options they stored; extraction receives everything in a single call.
 */
#include "support/FakeZip32.h"

namespace tq::test {

using namespace platform;

int FakeZip32::ZpInit(const ZIPUSERFUNCTIONS* functions) {
    calls.push_back("ZpInit");
    m_functions = functions ? *functions : ZIPUSERFUNCTIONS{};
    return m_real->ZpInit(functions);
}

int FakeZip32::ZpSetOptions(const ZPOPT* options) {
    calls.push_back("ZpSetOptions");
    m_options = options ? *options : ZPOPT{};
    // The text is copied because the caller's pointer need not stay valid until ZpArchive runs.
    m_rootDir = options && options->szRootDir ? options->szRootDir : "";
    return m_real->ZpSetOptions(options);
}

int FakeZip32::ZpArchive(ZCL command) {
    calls.push_back("ZpArchive");
    RecordedZipCall call;
    call.options = m_options;
    call.rootDir = m_rootDir;
    call.dateIsNull = m_options.Date == nullptr;
    // The record outlives the call, so borrowed pointers are cleared; dateIsNull and rootDir keep
    // what they told.
    call.options.Date = nullptr;
    call.options.szRootDir = nullptr;
    call.argc = command.argc;
    call.zipName = command.lpszZipFN ? command.lpszZipFN : "";
    for (int i = 0; i < command.argc; ++i)
        call.names.push_back(command.FNV[i] ? command.FNV[i] : "");
    call.print = bool(m_functions.print);
    call.password = bool(m_functions.password);
    call.comment = bool(m_functions.comment);
    call.service = bool(m_functions.service);
    archives.push_back(call);
    // A scripted 0 still counts as a result; only an unset one reaches the wrapped zip.
    if (!result)
        return m_real->ZpArchive(command);
    for (const std::string& text : prints)
        if (m_functions.print)
            m_functions.print(text.c_str(), static_cast<unsigned long>(text.size()));
    return *result;
}

int FakeUnzip32::Wiz_SingleEntryUnzip(int ifnc, const char* const* ifnv, int xfnc,
                                      const char* const* xfnv, const DCL* options,
                                      USERFUNCTIONS* functions) {
    RecordedUnzipCall call;
    call.options = options ? *options : DCL{};
    call.zipName = options && options->lpszZipFN ? options->lpszZipFN : "";
    call.extractDir = options && options->lpszExtractDir ? options->lpszExtractDir : "";
    // Both texts were copied above, so the record keeps no pointer into the caller's memory.
    call.options.lpszZipFN = call.options.lpszExtractDir = nullptr;
    call.ifnc = ifnc;
    call.xfnc = xfnc;
    if (functions) {
        call.print = bool(functions->print);
        call.sound = bool(functions->sound);
        call.replace = bool(functions->replace);
        call.password = bool(functions->password);
        call.message = bool(functions->sendApplicationMessage);
        call.service = bool(functions->service);
    }
    extractions.push_back(call);
    if (!result)
        return m_real->Wiz_SingleEntryUnzip(ifnc, ifnv, xfnc, xfnv, options, functions);
    for (const std::string& text : prints)
        functions->print(text.c_str(), static_cast<unsigned long>(text.size()));
    for (const std::string& name : replaceNames) {
        std::vector<char> buffer(name.begin(), name.end());
        // A 10-character name is followed by 247 NULs, leaving the callback room to write a longer
        // name in place.
        buffer.resize(257, '\0');
        replaceAnswers.push_back(functions->replace(buffer.data()));
    }
    for (int size : passwordSizes) {
        // Filled with 'x' and no NUL, so bytes the callback leaves untouched can be recognised.
        std::vector<char> buffer(static_cast<size_t>(size), 'x');
        passwordResults.push_back(
            functions->password(buffer.data(), size, "Enter password: ", "secret.txt"));
        // Kept at full length, past any NUL: with size 8, a callback writing "ab" and a NUL leaves
        // five 'x's after them.
        passwordBuffers.emplace_back(buffer.data(), buffer.size());
    }
    return *result;
}

} // namespace tq::test
