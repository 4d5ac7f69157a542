#include "platform/linux/ZipModuleServices.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <string>

using namespace tq;
using namespace tq::platform;

namespace {

// The text a call printed, gathered from its print callback.
auto printInto(std::string& said) {
    return [&said](const char* text, unsigned long size) {
        said.append(text, size);
        return 0;
    };
}

} // namespace

// The program's module loads from where the build made it and the calls reach the engine: its
// own answer to an archive call without a name, and the options it keeps.
TEST(ZipModuleServices, LoadsTheEngineAndCallsThrough) {
    test::FakePlatform platform;
    const ZipServices services = moduleZipServices(zipModulePaths());
    const auto zip = services.zip32(platform.drives());
    std::string said;
    ZIPUSERFUNCTIONS functions;
    functions.print = printInto(said);
    ASSERT_EQ(zip->ZpInit(&functions), 1);
    ZPOPT options;
    options.fLevel = 9;
    options.szRootDir = "C:\\Data\\";
    ASSERT_EQ(zip->ZpSetOptions(&options), 1);
    EXPECT_EQ(zip->ZpGetOptions().fLevel, 9);
    EXPECT_STREQ(zip->ZpGetOptions().szRootDir, "C:\\Data\\");
    EXPECT_EQ(zip->ZpArchive(ZCL{}), zipresult::Parms);
    EXPECT_EQ(said, "zip error: Invalid command arguments\n");
}

// A module that is not there: each call fails as an archive that cannot be opened or made does,
// with the reason through the print callback, and nothing crashes.
TEST(ZipModuleServices, AMissingModuleFailsTheCallWithItsReason) {
    test::FakePlatform platform;
    const ZipServices services = moduleZipServices({"/nonexistent/tamsel-quillon-zip.so"});

    const auto zip = services.zip32(platform.drives());
    std::string zipSaid;
    ZIPUSERFUNCTIONS zipFunctions;
    zipFunctions.print = printInto(zipSaid);
    ASSERT_EQ(zip->ZpInit(&zipFunctions), 1);
    const char* const names[] = {"", "C:\\a.txt"};
    EXPECT_EQ(zip->ZpArchive(ZCL{2, "C:\\a.zip", names}), zipresult::Create);
    EXPECT_EQ(zipSaid.rfind("zip error: Could not create the archive C:\\a.zip: ", 0), 0u)
        << zipSaid;
    EXPECT_NE(zipSaid.find("tamsel-quillon-zip.so"), std::string::npos) << zipSaid;

    const auto unzip = services.unzip32(platform.drives());
    std::string unzipSaid;
    USERFUNCTIONS unzipFunctions;
    unzipFunctions.print = printInto(unzipSaid);
    DCL dcl;
    dcl.lpszZipFN = "C:\\a.zip";
    const char* const none[1] = {};
    EXPECT_EQ(unzip->Wiz_SingleEntryUnzip(0, none, 0, none, &dcl, &unzipFunctions),
              unzipresult::NoZip);
    EXPECT_EQ(unzipSaid.rfind("error: cannot open C:\\a.zip: ", 0), 0u) << unzipSaid;
}
