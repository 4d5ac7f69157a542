/*
 * Checks what CDriveInfo reports about a drive and how it writes sizes, with a FakePlatform in
 * place of real disks. The fixture installs a fixed drive, a drive without a medium and a network
 * share; a test builds a CDriveInfo on them, picks a drive with setDrive() and compares the
 * getters. Some tests then change the fake behind the object's back, which separates facts that
 * are kept until Refresh() from those that follow the drive at once.
 */
#include "drive/CDriveInfo.h"
#include "platform/linux/PosixFiles.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using platform::drivetype::CdRom;
using platform::drivetype::Fixed;
using platform::drivetype::Remote;
using test::FakeDrive;
using test::FakePlatform;

// A unit gives way to the next at 1000, not 1024: 1,023,000 / 1024 is 999.02 and stays "999 KB",
// while 1,024,000 / 1024 is exactly 1000 and becomes 0.98 MB. Three digits are kept, so decimals
// shrink as the number grows: 1.50, 10.0, 977. TB has no successor and simply grows. The long
// display adds the exact byte count, except where the text is already in bytes.
TEST(CDriveInfoFormatSize, UnitsBoundsAndPatterns) {
    struct Case {
        long double size;
        bool longDisplay;
        const char* text;
    } cases[] = {
        {0, false, "0 bytes"},
        {1, false, "1 byte"},
        {1023, false, "1,023 bytes"},
        {1023, true, "1,023 bytes"},
        {1024, false, "1.00 KB"},
        {1536, false, "1.50 KB"},
        {10230, false, "9.99 KB"},
        {10239, false, "10.00 KB"}, // k just under 10 rounds up within its row
        {10240, false, "10.0 KB"},
        {1000000, false, "977 KB"},
        {1023000, false, "999 KB"},
        {1024000, false, "0.98 MB"},
        {1024000, true, "0.98 MB (1,024,000 bytes)"},
        {1048576, false, "1.00 MB"},
        {104857600, false, "100 MB"},
        {5368709120.0L, false, "5.00 GB"},
        {1099511627776.0L, false, "1.00 TB"},
        {1099511627776.0L * 1000, false, "1000 TB"},
        {18446744073709551615.0L, true, "16777216 TB (18,446,744,073,709,551,615 bytes)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDriveInfo::FormatSize(c.size, c.longDisplay), QString::fromUtf8(c.text))
            << static_cast<double>(c.size);
}

class CDriveInfoTest : public ::testing::Test {
protected:
    // C: fixed with a labelled volume (from FakePlatform), D: a CD-ROM without a disc,
    // N: a network share.
    CDriveInfoTest() {
        // A copy of the preset C:, changed here and handed back through setDrives() below with the
        // other two.
        FakeDrive c = *fake.fakeDrives().drive(u'C');
        c.volume.fileSystemFlags = 0x7;
        // The empty root is what makes the drive one without a medium; the type is set apart from
        // it and so survives.
        FakeDrive d{u'D', std::string(), CdRom, {}, {}};
        FakeDrive n{u'N', fake.tempRoot(), Remote, {}, {}};
        n.volume.label = QStringLiteral("share");
        n.volume.fileSystem = QStringLiteral("cifs");
        // Nonzero figures, so that a 0 read later can only come from the medium being gone.
        n.space = {1, 2, 3};
        fake.fakeDrives().setDrives({c, d, n}, fake.tempRoot() + "/Trash/files");
    }

    // Belongs to the fixture, so it outlives each CDriveInfo a test body builds on its drives and
    // files.
    FakePlatform fake;
};

TEST_F(CDriveInfoTest, StartsOnCurrentDriveAndReadsItsFacts) {
    CDriveInfo info(fake.drives(), fake.files());
    EXPECT_EQ(info.Drive(), QStringLiteral("C:\\"));
    EXPECT_TRUE(info.Present());
    EXPECT_EQ(info.Label(), QStringLiteral("SYSTEM"));
    EXPECT_EQ(info.FileSystem(), QStringLiteral("ext4"));
    EXPECT_EQ(info.MaxFilenameLength(), 255);
    EXPECT_EQ(info.TotalSpace(), 10ULL << 30);
    // Available and free space differ (4 and 5 GiB), so a getter returning the other's figure
    // would fail.
    EXPECT_EQ(info.AvailableSpace(), 4ULL << 30);
    EXPECT_EQ(info.FreeSpace(), 5ULL << 30);
    EXPECT_EQ(info.DriveType(), Fixed);
    EXPECT_EQ(info.DriveTypeEx(), QStringLiteral("Fixed"));
}

// With a colon in second place the letter is upper-cased and the rest cut off: "c:\windows" gives
// "C:\". Without one the text is kept as it is, case included, and only gets a closing backslash
// if it lacks one, so "c" gives "c\" and a share keeps its full name.
TEST_F(CDriveInfoTest, DriveIsNormalised) {
    struct Case {
        const char* in;
        const char* root;
    } cases[] = {
        {"c:", "C:\\"},
        {"c:\\windows", "C:\\"},
        {"d:\\temp", "D:\\"},
        {"n:\\", "N:\\"},
        {"c", "c\\"},
        {"", "\\"},
        {"\\\\Server\\Share", "\\\\Server\\Share\\"},
        {"\\\\Server\\Share\\", "\\\\Server\\Share\\"},
    };
    CDriveInfo info(fake.drives(), fake.files());
    for (const auto& c : cases) {
        info.setDrive(QString::fromUtf8(c.in));
        EXPECT_EQ(info.Drive(), QString::fromUtf8(c.root)) << c.in;
    }
}

TEST_F(CDriveInfoTest, DriveWithoutMediumReadsNotPresentButKeepsItsType) {
    CDriveInfo info(fake.drives(), fake.files());
    info.setDrive(QStringLiteral("d:"));
    EXPECT_FALSE(info.Present());
    EXPECT_EQ(info.Label(), QString());
    EXPECT_EQ(info.FileSystem(), QString());
    // Without a volume the two forms differ: the decimal one reads "0", the hexadecimal one is
    // empty.
    EXPECT_EQ(info.SerialNumber(), QStringLiteral("0"));
    EXPECT_EQ(info.SerialNumberEx(), QString());
    EXPECT_EQ(info.FileSystemFlags(), 0u);
    EXPECT_EQ(info.MaxFilenameLength(), 0);
    EXPECT_EQ(info.TotalSpace(), 0u);
    EXPECT_EQ(info.DriveTypeEx(), QStringLiteral("CD-ROM"));

    // Q: is not among the fake drives at all, unlike D:, which is known but empty; hence the other
    // type text.
    info.setDrive(QStringLiteral("q:"));
    EXPECT_FALSE(info.Present());
    EXPECT_EQ(info.DriveTypeEx(), QStringLiteral("No Root Directory"));
}

TEST_F(CDriveInfoTest, RemovedMediumShowsInSpaceAtOnceAndInVolumeFactsAfterRefresh) {
    CDriveInfo info(fake.drives(), fake.files());
    info.setDrive(QStringLiteral("N:"));
    ASSERT_TRUE(info.Present());
    // Acts on the fake's own drive, not on a copy, so the object under test meets the change on
    // its next query.
    fake.fakeDrives().drive(u'N')->root.clear();

    EXPECT_EQ(info.FreeSpace(), 0u);
    EXPECT_FALSE(info.Present());
    EXPECT_EQ(info.Label(), QStringLiteral("share"));

    info.Refresh();
    EXPECT_EQ(info.Label(), QString());
    EXPECT_EQ(info.FileSystem(), QString());
}

// The decimal form reads the 32 bits as a signed number: 0xA1B2C3D4 is 2,712,847,316, less 2^32
// gives -1582119980. The hexadecimal form pads to eight digits, split by a dash.
TEST_F(CDriveInfoTest, SerialNumberForms) {
    struct Case {
        uint32_t serial;
        const char* decimal;
        const char* hex;
    } cases[] = {
        {0xA1B2C3D4u, "-1582119980", "A1B2-C3D4"},
        {0x1234u, "4660", "0000-1234"},
        {0xFFFFFFFFu, "-1", "FFFF-FFFF"},
        {0, "0", ""},
    };
    CDriveInfo info(fake.drives(), fake.files());
    for (const auto& c : cases) {
        fake.fakeDrives().drive(u'C')->volume.serialNumber = c.serial;
        info.Refresh();
        EXPECT_EQ(info.SerialNumber(), QString::fromUtf8(c.decimal)) << c.serial;
        EXPECT_EQ(info.SerialNumberEx(), QString::fromUtf8(c.hex)) << c.serial;
    }
}

// The test is (flags & mask) == mask. With flags 0x7, mask 0x5 gives 0x5 and holds, but 0xD also
// gives 0x5 and fails because bit 0x8 is missing. Mask 0 asks for nothing and holds even without
// flags.
TEST_F(CDriveInfoTest, FileSystemFlagNeedsEveryBitOfTheMask) {
    CDriveInfo info(fake.drives(), fake.files());
    EXPECT_EQ(info.FileSystemFlags(), 0x7u);
    EXPECT_TRUE(info.FileSystemFlag(0));
    EXPECT_TRUE(info.FileSystemFlag(0x5));
    EXPECT_FALSE(info.FileSystemFlag(0xD));

    info.setDrive(QStringLiteral("D:")); // no flags at all
    EXPECT_TRUE(info.FileSystemFlag(0));
    EXPECT_FALSE(info.FileSystemFlag(0x1));
}

TEST_F(CDriveInfoTest, SettingLabelRereadsVolumeAndEmptyRemovesIt) {
    CDriveInfo info(fake.drives(), fake.files());
    info.setLabel(QStringLiteral("DATA"));
    EXPECT_EQ(info.Label(), QStringLiteral("DATA"));
    EXPECT_EQ(fake.fakeDrives().drive(u'C')->volume.label, QStringLiteral("DATA"));

    info.setLabel(QString());
    EXPECT_EQ(info.Label(), QString());
    EXPECT_TRUE(info.Present());
}

TEST_F(CDriveInfoTest, FailedLabelChangeChangesNothing) {
    CDriveInfo info(fake.drives(), fake.files());
    fake.fakeDrives().labelsWritable = false;
    // A tripwire: had the failed change led to a new volume query, FileSystem() would return this
    // text.
    fake.fakeDrives().drive(u'C')->volume.fileSystem = QStringLiteral("changed meanwhile");
    info.setLabel(QStringLiteral("DATA"));
    EXPECT_EQ(info.Label(), QStringLiteral("SYSTEM"));
    EXPECT_EQ(info.FileSystem(), QStringLiteral("ext4")); // no volume query either
    EXPECT_TRUE(fake.fakeUi().messages.empty());
}

// A current directory on a network share gives a root of "\\s" that no drive answers.
TEST_F(CDriveInfoTest, NetworkCurrentDirectoryStartsNotPresent) {
    class ShareFiles : public platform::PosixFiles {
    public:
        using PosixFiles::PosixFiles;
        QString currentDirectory() override { return QStringLiteral("\\\\server\\share\\"); }
    } files(fake.drives(), QStringLiteral("C:\\WINDOWS\\"));
    CDriveInfo info(fake.drives(), files);
    // The start root is the first three characters of the current directory, which suits
    // "C:\WINDOWS\" but cuts a share's name short; setDrive() keeps such a name whole.
    EXPECT_EQ(info.Drive(), QStringLiteral("\\\\s"));
    EXPECT_FALSE(info.Present());
    EXPECT_EQ(info.Label(), QString());
}

} // namespace
} // namespace tq
