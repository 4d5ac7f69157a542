#pragma once

#include "platform/Unzip32.h"
#include "platform/Zip32.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tq::test {

// One ZpArchive call as the library received it, with the options and callbacks in force.
struct RecordedZipCall {
    platform::ZPOPT options;
    std::string rootDir; // options.szRootDir's text ("" when null)
    bool dateIsNull = true;
    int argc = 0;
    std::string zipName;
    std::vector<std::string> names; // FNV[0..argc-1]
    bool print = false, password = false, comment = false, service = false;
};

// Records the zip library's calls (in `calls`: "ZpInit", "ZpSetOptions", "ZpArchive") and their
// records, then hands them to the real library over the fake drives, unless `result` is set:
// then the library prints `prints` through the print callback and answers `result`.
class FakeZip32 : public platform::Zip32 {
public:
    explicit FakeZip32(std::unique_ptr<platform::Zip32> real) : m_real(std::move(real)) {}

    int ZpInit(const platform::ZIPUSERFUNCTIONS* functions) override;
    int ZpSetOptions(const platform::ZPOPT* options) override;
    platform::ZPOPT ZpGetOptions() override { return m_options; }
    int ZpArchive(platform::ZCL command) override;

    std::vector<std::string> calls;
    std::vector<RecordedZipCall> archives;
    std::optional<int> result;
    std::vector<std::string> prints;

private:
    std::unique_ptr<platform::Zip32> m_real;
    platform::ZIPUSERFUNCTIONS m_functions;
    platform::ZPOPT m_options;
    std::string m_rootDir;
};

// One Wiz_SingleEntryUnzip call as the library received it.
struct RecordedUnzipCall {
    platform::DCL options;
    std::string zipName, extractDir;
    int ifnc = -1, xfnc = -1;
    bool print = false, sound = false, replace = false, password = false, message = false,
         service = false;
};

// Records each extraction's records, then hands them to the real library over the fake drives,
// unless `result` is set: then the library plays its script (prints, then a replace question
// per `replaceNames`, then a password request per `passwordSizes`), records the callbacks'
// answers and returns `result`.
class FakeUnzip32 : public platform::Unzip32 {
public:
    explicit FakeUnzip32(std::unique_ptr<platform::Unzip32> real) : m_real(std::move(real)) {}

    int Wiz_SingleEntryUnzip(int ifnc, const char* const* ifnv, int xfnc, const char* const* xfnv,
                             const platform::DCL* options,
                             platform::USERFUNCTIONS* functions) override;

    platform::Unzip32& real() { return *m_real; }

    std::vector<RecordedUnzipCall> extractions;
    std::optional<int> result;
    std::vector<std::string> prints;
    std::vector<std::string> replaceNames;
    std::vector<int> passwordSizes;
    // Answers of the callbacks while the script played.
    std::vector<int> replaceAnswers;
    std::vector<int> passwordResults;
    std::vector<std::string> passwordBuffers; // each buffer's whole bytes after the callback

private:
    std::unique_ptr<platform::Unzip32> m_real;
};

} // namespace tq::test
