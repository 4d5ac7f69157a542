#include "platform/linux/LinuxDrives.h"
#include "platform/linux/LinuxSystemView.h"
#include "platform/linux/MountInfo.h"
#include "platform/linux/VolumeScan.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <sys/statvfs.h>

namespace tq::platform {
namespace {

// A file that can't be opened gives an empty string and no error, so a wrong TQ_TESTS_DIR shows up
// later, as missing drives or as an exception where a test cuts a line out of the text.
std::string fixture(const char* name) {
    const auto path = std::filesystem::path(TQ_TESTS_DIR) / "platform" / "data" / name;
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An empty fsType leaves the type to be taken from the mount line.
BlockDevice device(std::string name, bool removable, std::string fsType = {}) {
    return BlockDevice{std::move(name), removable, std::move(fsType)};
}

// A desktop: system disk sda, USB stick sdb, backup disk sdc, SD card sdd, two more disks,
// two optical drives (a disc in sr0 only) and a floppy drive without a disk.
class FixtureSystem : public SystemView {
public:
    explicit FixtureSystem(std::string text) : text(std::move(text)) {}

    std::string mountInfo() override { return text; }
    // Paths outside the table, such as the source "tmpfs" of a RAM disk, give nullopt: no block
    // device stands behind them.
    std::optional<BlockDevice> blockDevice(const std::string& path) override {
        const auto it = blocks.find(path);
        if (it == blocks.end())
            return std::nullopt;
        return it->second;
    }
    std::vector<std::string> diskNames() override { return disks; }
    std::map<std::string, std::string> uuids() override { return uuidMap; }
    std::map<std::string, std::string> labels() override { return labelMap; }
    // The other paths count as folders whether or not they exist on the test machine;
    // /mnt/hostfile plays a mount placed on a plain file.
    bool isDirectory(const std::string& path) override { return path != "/mnt/hostfile"; }
    // The request is recorded even when it is refused, and labelMap stays as it was. A new label
    // read back afterwards therefore can't have come from this class.
    bool setLabel(const std::string& kernelName, const QString& label) override {
        relabelled.emplace_back(kernelName, label);
        return labelsWritable;
    }

    // The data is public so that a test can change the machine after LinuxDrives has taken
    // ownership of the object.
    std::string text;
    // Whole disks, mounted or not. Drives without a medium are known only from this list: fd0 and
    // sr1 have no entry in blocks and still get A: and J: in the desktop test.
    std::vector<std::string> disks = {"fd0", "loop0", "sda", "sdb", "sdc", "sdd",
                                      "sde", "sdf",   "sdg", "sr0", "sr1"};
    // Keyed by the device path that the mount line gives as its source. Only sdi1 names a file
    // system, because its mount line says just "fuseblk" and the real type has to come from the
    // device.
    std::map<std::string, BlockDevice> blocks = {
        {"/dev/sda1", device("sda1", false)},        {"/dev/sda2", device("sda2", false)},
        {"/dev/sda3", device("sda3", false)},        {"/dev/sdb1", device("sdb1", true)},
        {"/dev/sdc1", device("sdc1", false)},        {"/dev/sdd1", device("sdd1", true)},
        {"/dev/sde1", device("sde1", false)},        {"/dev/sdf1", device("sdf1", false)},
        {"/dev/sdg1", device("sdg1", false)},        {"/dev/sdh1", device("sdh1", true)},
        {"/dev/sdi1", device("sdi1", true, "ntfs")}, {"/dev/sr0", device("sr0", true)},
        {"/dev/loop0", device("loop0", false)},
    };
    // Keyed by kernel name, not by path. sdd1 is left out on purpose of the serial number check: a
    // volume without a UUID must report 0.
    std::map<std::string, std::string> uuidMap = {
        {"sdb1", "A1B2-C3D4"},
        {"sdc1", "3e6be9de-8139-11d1-9106-a43f08d823a6"},
        {"sdh1", "0F0F-0F0F"},
    };
    // Labels are in escaped form, \x and two hex digits for a byte: \x20 is a space and \x3a a
    // colon.
    std::map<std::string, std::string> labelMap = {
        {"sdb1", "My\\x20Stick"},
        {"sdd1", "CARD\\x3a01"},
    };
    std::vector<std::pair<std::string, QString>> relabelled;
    bool labelsWritable = true;
};

// The part of a Volume that the tests compare. An empty root means a drive with nothing in it.
struct Lettered {
    char letter;
    std::string root;
    int type;
};

// Copies what it needs, so the result outlives a temporary LinuxDrives passed in. The order of
// volumes() is kept, and tests that look at back() rely on it being letter order.
std::vector<Lettered> lettersOf(const LinuxDrives& drives) {
    std::vector<Lettered> out;
    for (const Volume& v : drives.volumes())
        out.push_back({char(v.letter.unicode()), v.root, v.type});
    return out;
}

TEST(MountInfo, ParsesFieldsAndUndoesOctalEscapes) {
    const std::vector<MountEntry> entries =
        parseMountInfo("36 35 98:0 /mnt1 /mnt/a\\040b\\011c\\012d\\134e rw,noatime master:1 - ext3 "
                       "/dev/root rw,errors=continue\n"
                       "garbage\n"
                       "37 35 0:40 / /n rw - nfs4 srv:/x\n"
                       "38 35 0:41 / /short rw -\n");
    ASSERT_EQ(entries.size(), 2u);
    const MountEntry& e = entries[0];
    EXPECT_EQ(e.id, 36);
    EXPECT_EQ(e.parentId, 35);
    EXPECT_EQ(e.device, "98:0");
    EXPECT_EQ(e.root, "/mnt1");
    EXPECT_EQ(e.mountPoint, "/mnt/a b\tc\nd\\e");
    EXPECT_EQ(e.fsType, "ext3");
    EXPECT_EQ(e.source, "/dev/root");
    EXPECT_FALSE(e.readOnly());
    // This option stands after the dash, among the file system's own options. A name matches only
    // as a whole, so "errors" alone is not found.
    EXPECT_TRUE(e.hasOption("errors=continue"));
    EXPECT_FALSE(e.hasOption("errors"));
    EXPECT_EQ(entries[1].source, "srv:/x"); // no file-system options: still a mount
    // An escape needs three octal digits; a shorter one stays as written.
    EXPECT_EQ(decodeMountField("\\04"), "\\04");
}

TEST(LinuxDrives, LettersAndTypesOfADesktopsMounts) {
    QTemporaryDir state;
    // The letters file does not exist yet, so the letters follow from the sorting alone.
    LinuxDrives drives(std::make_unique<FixtureSystem>(fixture("mountinfo-desktop.txt")),
                       state.filePath(QStringLiteral("letters")).toStdString());
    using namespace drivetype;
    // The order is the system root, fixed disks, removable disks, optical drives, network mounts,
    // RAM disks, and by mount point within a kind. B: stays free even though A: is taken.
    const std::vector<Lettered> expected = {
        {'A', "", Removable},        // floppy drive, no disk
        {'C', "/", Fixed},           //
        {'D', "/mnt/backup", Fixed}, // fixed disks by mount point
        {'E', "/mnt/hidden", Fixed}, // the disk mounted over a tmpfs
        {'F', "/mnt/odd", Fixed},    // the same disk again at /mnt/odd-again: none
        {'G', "/media/ann/My Stick", Removable},
        {'H', "/run/media/ann/CARD", Removable},
        {'I', "/media/ann/DVD_2020", CdRom}, // sr0 with a disc
        {'J', "", CdRom},                    // sr1, empty
        {'K', "/home/ann/remote", Remote},   // sshfs below the home folder
        {'L', "/mnt/nas", Remote},
        {'M', "/mnt/share", Remote},
        {'N', "/mnt/back\\slash", RamDisk},
        {'O', "/mnt/ramdisk", RamDisk},
    };
    const std::vector<Lettered> got = lettersOf(drives);
    // Must stop the test on a mismatch, since the loop indexes both lists with one counter.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].letter, expected[i].letter) << expected[i].root;
        EXPECT_EQ(got[i].root, expected[i].root) << expected[i].letter;
        EXPECT_EQ(got[i].type, expected[i].type) << expected[i].letter;
    }
    // Bit 0 is A:, so A gives 0x0001 and C to O give bits 2 to 14, 0x7FFC; bit 1 for B: stays
    // clear.
    EXPECT_EQ(drives.logicalDrives(), 0x7FFDu); // A, C..O
    // A root is accepted in either case, but it must be the root itself: a folder below C: gives
    // NoRootDirectory.
    EXPECT_EQ(drives.driveType(QStringLiteral("j:\\")), CdRom);
    EXPECT_EQ(drives.driveType(QStringLiteral("B:\\")), NoRootDirectory);
    EXPECT_EQ(drives.driveType(QStringLiteral("C:\\Windows")), NoRootDirectory);
    EXPECT_FALSE(drives.volumeInformation(QStringLiteral("J:\\"))); // no disc: not ready
    EXPECT_FALSE(drives.diskFreeSpace(QStringLiteral("A:\\")));
    // Both C: at "/" and G: hold this path; the deepest mount point wins.
    EXPECT_EQ(drives.map()->toVirtual("/media/ann/My Stick/a.txt"), QStringLiteral("G:\\a.txt"));
}

// A job halfway through its work keeps the map it started with: a refresh (the stick pulled
// out) swaps in a new map and leaves the old one as it was, while another thread keeps asking.
TEST(LinuxDrives, RefreshSwapsTheMapWhileOthersReadIt) {
    QTemporaryDir state;
    const std::string desktop = fixture("mountinfo-desktop.txt");
    auto owned = std::make_unique<FixtureSystem>(desktop);
    // Moving the unique_ptr hands over the pointer and leaves the object in place, so this
    // reference stays good as long as drives lives.
    FixtureSystem& system = *owned;
    LinuxDrives drives(std::move(owned), state.filePath(QStringLiteral("l")).toStdString());
    const std::shared_ptr<const DriveMap> before = drives.map();
    std::string withoutStick = desktop;
    // Cuts out the stick's line, from its "33 22" up to the "34 22" that starts the next one. If
    // the fixture lost the first of these, find would give npos and erase would throw.
    withoutStick.erase(withoutStick.find("33 22"),
                       withoutStick.find("34 22") - withoutStick.find("33 22"));

    std::atomic<bool> stop = false;
    std::atomic<int> reads = 0;
    std::thread reader([&] {
        // The second condition makes sure of at least one pass, even if the refreshes are over
        // before this thread gets to run.
        while (!stop || reads == 0) {
            const auto map = drives.map();
            const auto backup = map->toVirtual("/mnt/backup/a.txt");
            // D: is mounted in both texts, so its answer must be the same whichever map the thread
            // catches.
            if (!backup || *backup != QStringLiteral("D:\\a.txt"))
                ADD_FAILURE() << "a drive that stayed lost its letter";
            // G: comes and goes during the loop, so no result can be expected; the calls are made
            // to overlap with refresh().
            drives.driveType(QStringLiteral("G:\\"));
            drives.volumeInformation(QStringLiteral("D:\\"));
            ++reads;
        }
    });
    for (int i = 0; i < 20; ++i) {
        // The text has no lock and is changed only on the thread that calls refresh(). The last
        // round, i = 19, is odd, so the loop ends without the stick, as the checks below need.
        system.text = i % 2 ? withoutStick : desktop;
        drives.refresh();
    }
    stop = true;
    reader.join();

    EXPECT_EQ(before->toVirtual("/media/ann/My Stick/a.txt"), QStringLiteral("G:\\a.txt"));
    EXPECT_NE(drives.map(), before);
    EXPECT_EQ(drives.map()->toVirtual("/media/ann/My Stick/a.txt"),
              QStringLiteral("C:\\media\\ann\\My Stick\\a.txt")); // only C: holds it now
    EXPECT_EQ(drives.driveType(QStringLiteral("G:\\")), drivetype::NoRootDirectory);
}

TEST(LinuxDrives, VolumesKeepTheirLettersFromRunToRun) {
    QTemporaryDir state;
    // The folder "state" does not exist in the temp folder, so saving the letters has to create
    // it.
    const std::string file = state.filePath(QStringLiteral("state/letters")).toStdString();
    const std::string desktop = fixture("mountinfo-desktop.txt");
    // The temporary is gone at the end of the statement, so the next one can learn the letters
    // only from the file.
    const std::vector<Lettered> first =
        lettersOf(LinuxDrives(std::make_unique<FixtureSystem>(desktop), file));
    const std::vector<Lettered> second =
        lettersOf(LinuxDrives(std::make_unique<FixtureSystem>(desktop), file));
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].letter, second[i].letter) << first[i].root;

    // The stick (G:) goes; another one and a new disk that sorts first arrive. Neither takes G:
    // nor shifts the others; when the stick comes back it gets G: again.
    auto withoutStick = desktop;
    withoutStick.erase(withoutStick.find("33 22"),
                       withoutStick.find("34 22") - withoutStick.find("33 22"));
    // /mnt/aaa sorts before /mnt/backup and would take D: if letters were dealt afresh. The device
    // numbers 8:113 and 8:97 belong to sdh1 and sdg1.
    const std::string newcomers = "60 22 8:113 / /media/ann/NEW rw - vfat /dev/sdh1 rw\n"
                                  "61 22 8:97 / /mnt/aaa rw - ext4 /dev/sdg1 rw\n";
    auto letterOf = [](const std::vector<Lettered>& list, const std::string& root) {
        for (const auto& l : list)
            if (l.root == root)
                return l.letter;
        return '?';
    };
    const std::vector<Lettered> away =
        lettersOf(LinuxDrives(std::make_unique<FixtureSystem>(withoutStick + newcomers), file));
    EXPECT_EQ(letterOf(away, "/mnt/backup"), 'D');
    EXPECT_EQ(letterOf(away, "/mnt/ramdisk"), 'O');
    const char newStick = letterOf(away, "/media/ann/NEW");
    const char newDisk = letterOf(away, "/mnt/aaa");
    // A and C to O are given or owed, G: among them for the absent stick, which leaves P and Q.
    // Which newcomer gets which is left open, but the next run must keep it.
    EXPECT_EQ(std::set<char>({newStick, newDisk}), std::set<char>({'P', 'Q'}));

    const std::vector<Lettered> back =
        lettersOf(LinuxDrives(std::make_unique<FixtureSystem>(desktop + newcomers), file));
    EXPECT_EQ(letterOf(back, "/media/ann/My Stick"), 'G');
    EXPECT_EQ(letterOf(back, "/media/ann/NEW"), newStick);
    EXPECT_EQ(letterOf(back, "/mnt/aaa"), newDisk);
}

TEST(LinuxDrives, LettersRunOutAtZAndTheLongestAbsentGivesUp) {
    QTemporaryDir state;
    const std::string file = state.filePath(QStringLiteral("letters")).toStdString();
    // Gives a root file system and count RAM disks, /mnt/r100 for i = 0. Different device numbers
    // make them separate volumes, and starting at 100 keeps three digits so that text order is
    // number order.
    auto tmpfsAt = [](int from, int count) {
        std::string text = "1 0 8:2 / / rw - ext4 /dev/sda2 rw\n";
        for (int i = from; i < from + count; ++i)
            text += std::to_string(100 + i) + " 1 0:" + std::to_string(100 + i) + " / /mnt/r" +
                    std::to_string(100 + i) + " rw - tmpfs tmpfs rw\n";
        return text;
    };
    auto build = [&](const std::string& text) {
        auto system = std::make_unique<FixtureSystem>(text);
        // Without this the empty floppy and optical drives would take letters too, and the count
        // up to Z would be off.
        system->disks.clear();
        return lettersOf(LinuxDrives(std::move(system), file));
    };
    // 25 RAM disks: 23 letters D..Z, the last two get none.
    const auto full = build(tmpfsAt(0, 25));
    // D to Z are 23 letters, for r100 to r122; r123 and r124 go without.
    ASSERT_EQ(full.back().letter, 'Z');
    EXPECT_EQ(full.back().root, "/mnt/r122");
    // All 23 go, one new arrives: every letter is owed, the volume seen longest ago gives up
    // its letter. All were seen together, so that is the first in letter order.
    const auto next = build(tmpfsAt(30, 1));
    EXPECT_EQ(next.back().root, "/mnt/r130");
    EXPECT_EQ(next.back().letter, 'D');
}

TEST(LinuxDrives, VolumeFactsOfAMountedStick) {
    // The stick's mount point is a real folder, so that statvfs answers; it must lie where a
    // stick may be mounted (not in /tmp or another system tree), wherever the tests run.
    std::unique_ptr<QTemporaryDir> made;
    // The probe asks classifyMount itself whether a stick mounted under this folder would count as
    // a drive, before anything is created there.
    for (const QString& base : {QDir::currentPath(), QDir::homePath(), QStringLiteral("/mnt"),
                                QStringLiteral("/media")}) {
        MountEntry probe;
        probe.mountPoint = (base + QStringLiteral("/stick")).toStdString();
        probe.fsType = "vfat";
        probe.source = "/dev/sdb1";
        probe.root = "/";
        if (!classifyMount(probe, BlockDevice{"sdb1", true, "vfat"}))
            continue;
        made = std::make_unique<QTemporaryDir>(base + QStringLiteral("/stickXXXXXX"));
        if (made->isValid())
            break;
        // An invalid folder must not be left in made, because the test below takes any non-null
        // pointer as success.
        made.reset();
    }
    if (!made)
        GTEST_SKIP() << "no folder where a stick could be mounted is writable here";
    QTemporaryDir& folder = *made;
    const std::string root = folder.path().toStdString();
    // One volume for each fact to be checked: a read-only stick, a card without a UUID, a RAM disk
    // with noacl and an NTFS disk behind FUSE. The three folders are created below so that statvfs
    // answers for them as well.
    std::string text = "1 0 8:2 / / rw - ext4 /dev/sda2 rw\n";
    text += "2 1 8:17 / " + root + " ro,nosuid - vfat /dev/sdb1 ro\n";
    text += "3 1 8:49 / " + root + "/card rw - ext4 /dev/sdd1 rw\n";
    text += "4 1 0:50 / " + root + "/ram rw - tmpfs tmpfs rw,noacl\n";
    text += "5 1 8:129 / " + root + "/win rw - fuseblk /dev/sdi1 rw\n";
    ::mkdir((root + "/card").c_str(), 0755);
    ::mkdir((root + "/ram").c_str(), 0755);
    ::mkdir((root + "/win").c_str(), 0755);
    auto owned = std::make_unique<FixtureSystem>(text);
    FixtureSystem& system = *owned;
    system.disks.clear();
    QTemporaryDir state;
    LinuxDrives drives(std::move(owned), state.filePath(QStringLiteral("l")).toStdString());
    // The removable volumes come first by mount point, then the RAM disk, so /win gets F: although
    // its line stands after that of /ram.
    ASSERT_EQ(drives.map()->mount(u'D')->root, root); // the stick
    ASSERT_EQ(drives.map()->mount(u'E')->root, root + "/card");
    ASSERT_EQ(drives.map()->mount(u'F')->root, root + "/win");
    ASSERT_EQ(drives.driveType(QStringLiteral("G:\\")), drivetype::RamDisk);

    const auto stick = drives.volumeInformation(QStringLiteral("D:\\"));
    ASSERT_TRUE(stick);
    EXPECT_EQ(stick->label, QStringLiteral("My Stick"));
    EXPECT_EQ(stick->serialNumber, 0xA1B2C3D4u);
    EXPECT_EQ(stick->fileSystem, QStringLiteral("vfat"));
    EXPECT_EQ(stick->fileSystemFlags,
              fsflag::CasePreservedNames | fsflag::UnicodeOnDisk | fsflag::ReadOnlyVolume);
    // The length comes from the file system that really holds the temp folder, so only its range
    // is known.
    EXPECT_GT(stick->maxComponentLength, 0);
    EXPECT_LE(stick->maxComponentLength, 255);

    const auto card = drives.volumeInformation(QStringLiteral("E:\\"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->label, QStringLiteral("CARD") + QChar(0xA789) + QStringLiteral("01"));
    EXPECT_FALSE(card->label.contains(u':'));
    EXPECT_EQ(card->serialNumber, 0u); // no UUID known
    EXPECT_EQ(card->fileSystemFlags, fsflag::CaseSensitiveSearch | fsflag::CasePreservedNames |
                                         fsflag::UnicodeOnDisk | fsflag::PersistentAcls);
    // The noacl option takes the flag away.
    EXPECT_EQ(drives.volumeInformation(QStringLiteral("G:\\"))->fileSystemFlags &
                  fsflag::PersistentAcls,
              0u);

    // NTFS served by a FUSE driver is NTFS.
    EXPECT_EQ(drives.volumeInformation(QStringLiteral("F:\\"))->fileSystem, QStringLiteral("ntfs"));

    // A label with a colon is written with its colon and shows with the look-alike at once.
    EXPECT_TRUE(drives.setVolumeLabel(QStringLiteral("E:\\"), card->label));
    ASSERT_EQ(system.relabelled.size(), 1u);
    EXPECT_EQ(system.relabelled[0].first, "sdd1");
    EXPECT_EQ(system.relabelled[0].second, QStringLiteral("CARD:01"));
    EXPECT_EQ(drives.volumeInformation(QStringLiteral("E:\\"))->label, card->label);
    // No label clears the old one, and the system receives an empty string. labelMap still says
    // "My Stick", so the empty label read back shows that LinuxDrives keeps the change itself.
    EXPECT_TRUE(drives.setVolumeLabel(QStringLiteral("D:\\"), std::nullopt));
    EXPECT_EQ(system.relabelled[1].second, QString());
    EXPECT_EQ(drives.volumeInformation(QStringLiteral("D:\\"))->label, QString());
    // A RAM disk has no device to relabel; a refused change reports failure.
    EXPECT_FALSE(drives.setVolumeLabel(QStringLiteral("G:\\"), QStringLiteral("X")));
    system.labelsWritable = false;
    EXPECT_FALSE(drives.setVolumeLabel(QStringLiteral("D:\\"), QStringLiteral("X")));
}

// The serial is eight hex digits: the first eight with the dashes dropped, so the date 2020-01-01
// reads as 0x20200101, but the last eight of an undivided 16-digit UUID. An empty UUID gives 0.
TEST(VolumeFacts, SerialNumbersFromUuids) {
    struct Case {
        const char* uuid;
        uint32_t serial;
    } cases[] = {
        {"A1B2-C3D4", 0xA1B2C3D4u},
        {"0000-1234", 0x1234u},
        {"3e6be9de-8139-11d1-9106-a43f08d823a6", 0x3E6BE9DEu},
        {"0123456789ABCDEF", 0x89ABCDEFu}, // NTFS: the low half, as Windows shows it
        {"2020-01-01-12-00-00-00", 0x20200101u},
        {"", 0u},
    };
    for (const auto& c : cases)
        EXPECT_EQ(serialFromUuid(c.uuid), c.serial) << c.uuid;
}

// Escapes stand for bytes, so \xc3\xa9 must be joined before it is read as UTF-8 and gives one
// letter, and a \x without digits stays. In UDisks2 paths a character that D-Bus does not allow
// becomes an underscore and its hex code: "-" is 2d, so dm-0 ends in dm_2d0.
TEST(VolumeFacts, LabelsForDisplayAndUdisksPaths) {
    EXPECT_EQ(labelForDisplay("My\\x20Disk"), QStringLiteral("My Disk"));
    EXPECT_EQ(labelForDisplay("Caf\\xc3\\xa9"), QStringLiteral("Caf") + QChar(0xE9));
    EXPECT_EQ(labelForDisplay("A:B"), QStringLiteral("A") + QChar(0xA789) + QStringLiteral("B"));
    EXPECT_EQ(labelForDisplay("back\\x5cslash\\x"), QStringLiteral("back\\slash\\x"));
    EXPECT_EQ(udisksBlockPath("dm-0"),
              QStringLiteral("/org/freedesktop/UDisks2/block_devices/dm_2d0"));
    EXPECT_EQ(udisksBlockPath("sdb1"),
              QStringLiteral("/org/freedesktop/UDisks2/block_devices/sdb1"));
}

// The drives of the machine the tests run on.
TEST(LinuxDrives, ThisMachinesRootIsDriveC) {
    QTemporaryDir state;
    LinuxDrives drives(std::make_unique<LinuxSystemView>(),
                       state.filePath(QStringLiteral("letters")).toStdString());
    // Held for the whole test, because c points into this map.
    const auto map = drives.map();
    const DriveMount* c = map->mount(u'C');
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->root, "/");
    EXPECT_EQ(drives.driveType(QStringLiteral("C:\\")), drivetype::Fixed);
    EXPECT_TRUE(drives.logicalDrives() & (1u << 2));

    struct statvfs vfs;
    ASSERT_EQ(::statvfs("/", &vfs), 0);
    const auto space = drives.diskFreeSpace(QStringLiteral("C:\\"));
    ASSERT_TRUE(space);
    // f_blocks counts units of f_frsize, not of f_bsize.
    EXPECT_EQ(space->total, uint64_t(vfs.f_blocks) * vfs.f_frsize);
    // Free figures move with the machine's other work; they must agree closely.
    const uint64_t avail = uint64_t(vfs.f_bavail) * vfs.f_frsize;
    EXPECT_NEAR(double(space->availableToCaller), double(avail), 64.0 * 1024 * 1024);
    // Blocks reserved for root count as free but are not available to an ordinary caller.
    EXPECT_LE(space->availableToCaller, space->totalFree);
    const auto info = drives.volumeInformation(QStringLiteral("C:\\"));
    ASSERT_TRUE(info);
    // Longer name limits are cut to 255.
    EXPECT_EQ(info->maxComponentLength, std::min<int32_t>(int32_t(vfs.f_namemax), 255));
    EXPECT_FALSE(info->fileSystem.isEmpty());
    // Kernel and service mounts must not use up letters.
    for (const DriveMount& m : map->mounts()) {
        EXPECT_NE(m.root, "/proc");
        EXPECT_NE(m.root, "/sys/fs/cgroup");
        EXPECT_NE(m.root, "/dev/shm");
    }
}

} // namespace
} // namespace tq::platform
