#include "platform/NativeNames.h"
#include "support/FakePlatform.h"
#include "support/ZipTestTools.h"
#include "zipengine/LibUnzip32.h"

#include <gtest/gtest.h>

#include <sstream>

#include <sys/stat.h>

namespace tq::platform {
namespace {

using namespace test::ziptools;

class ZipAdaptersTest : public ::testing::Test {
protected:
    std::string native(const QString& path) { return p.native(path); }
    test::FakePlatform p;
};

// What Python's zipfile sees of an archive: per entry the raw name in hex, the UTF-8 flag and
// the data; "BAD" when testzip() finds a damaged entry.
std::string pythonView(const std::string& archive) {
    const std::string script =
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "bad = z.testzip()\n"
        "print('BAD' if bad else 'OK')\n"
        "for i in z.infolist():\n"
        "    raw = i.filename.encode('utf-8' if i.flag_bits & 0x800 else 'cp437')\n"
        "    print(raw.hex(), i.flag_bits & 0x800 != 0, z.read(i).hex()[:64], len(z.read(i)))\n";
    std::string out;
    run("python3 -c " + quoted(script) + " " + quoted(archive), &out);
    return out;
}

// Files with a name in UTF-8, one that is not UTF-8, an executable, a sub-folder and bytes that
// do not compress, zipped with folders recursed: unzip -t and Python's zipfile accept the archive,
// see the names with the right flag and the same bytes; our own extraction gives back the same
// bytes, modes and times.
TEST_F(ZipAdaptersTest, ArchivesPassThePeersAndComeBackWithNamesModesAndTimes) {
    const QString odd = decodeName("caf\xe9.txt"); // Latin-1 bytes: not UTF-8
    p.makeTree({{"C:\\Src\\Sub\\"}, {"C:\\Out\\"}});
    p.writeFile("C:\\Src\\plain.txt", QByteArray(5000, 'a'));
    p.writeFile(QStringLiteral("C:\\Src\\Sub\\été.txt"), "summer");
    p.writeFile("C:\\Src\\" + odd, "latin");
    writeNative(native("C:\\Src\\Sub\\noise.bin"), noise(200000, 1));
    writeNative(native("C:\\Src\\run.sh"), "#!/bin/sh\n", 0755);
    p.setModified("C:\\Src\\plain.txt", QDateTime(QDate(2020, 5, 17), QTime(8, 30, 2)));

    std::string messages;
    ASSERT_EQ(zipFiles(p.zip32(), "C:\\Out\\pack.zip", {"C:\\Src"}, &messages, true), 0)
        << messages;
    const std::string archive = native("C:\\Out\\pack.zip");
    std::string tested;
    EXPECT_EQ(run("unzip -t " + quoted(archive), &tested), 0) << tested;

    const std::string view = pythonView(archive);
    EXPECT_EQ(view.substr(0, 3), "OK\n") << view;
    EXPECT_NE(view.find(QByteArray("Src/Sub/été.txt").toHex().toStdString() + " True"),
              std::string::npos)
        << view;
    EXPECT_NE(view.find(QByteArray("Src/caf\xe9.txt").toHex().toStdString() + " False"),
              std::string::npos)
        << view;
    EXPECT_NE(view.find(QByteArray("Src/plain.txt").toHex().toStdString() + " False"),
              std::string::npos)
        << view;

    ASSERT_EQ(unzipAll(p.unzip32(), "C:\\Out\\pack.zip", "C:\\Back", &messages), 0) << messages;
    EXPECT_EQ(snapshot(native("C:\\Back\\Src")), snapshot(native("C:\\Src")));
    struct stat original {
    }, copy{};
    ::stat(native("C:\\Src\\run.sh").c_str(), &original);
    ::stat(native("C:\\Back\\Src\\run.sh").c_str(), &copy);
    EXPECT_EQ(copy.st_mode & 07777, 0755u);
    ::stat(native("C:\\Src\\plain.txt").c_str(), &original);
    ::stat(native("C:\\Back\\Src\\plain.txt").c_str(), &copy);
    EXPECT_EQ(copy.st_mtime, original.st_mtime);
    // The temp folder's own clean-up skips names that are not UTF-8.
    run("rm -rf " + quoted(native("C:\\Src")) + " " + quoted(native("C:\\Back")));
}

// The first slot is the caller's own: never archived, even when a file has that name. A name
// that matches nothing is warned about and skipped; when nothing matches at all there is nothing
// to do and no archive.
TEST_F(ZipAdaptersTest, FirstSlotIsNeverArchivedAndUnmatchedNamesAreWarnedAbout) {
    p.makeTree({{"C:\\Data\\a.txt", 1}});
    p.writeFile("C:\\querty", "not me");
    std::string messages;
    ASSERT_EQ(zipFiles(p.zip32(), "C:\\Data\\one.zip", {"C:\\Data\\a.txt", "C:\\Data\\gone.txt"},
                       &messages),
              0);
    EXPECT_EQ(messages, "zip warning: name not matched: C:\\Data\\gone.txt\n");
    std::string listing;
    run("unzip -Z1 " + quoted(native("C:\\Data\\one.zip")), &listing);
    EXPECT_EQ(listing, "Data/a.txt\n");

    messages.clear();
    EXPECT_EQ(zipFiles(p.zip32(), "C:\\Data\\none.zip", {"C:\\Data\\gone.txt"}, &messages),
              zipresult::Nothing);
    EXPECT_FALSE(p.files().exists("C:\\Data\\none.zip"));
}

// Stopped halfway (the service callback says so): no archive and no temporary file are left.
TEST_F(ZipAdaptersTest, StoppedCreationLeavesNothing) {
    p.makeFolder("C:\\Big\\");
    for (int i = 0; i < 4; ++i)
        writeNative(native("C:\\Big\\f" + QString::number(i)), noise(300000, unsigned(i)));
    int calls = 0;
    p.makeFolder("C:\\Out\\");
    std::string messages;
    EXPECT_EQ(zipFiles(p.zip32(), "C:\\Out\\big.zip", {"C:\\Big"}, &messages, true,
                       [&](const char*, int64_t done, int64_t total) {
                           EXPECT_LE(done, total);
                           return ++calls > 2 ? 1 : 0;
                       }),
              zipresult::Abort)
        << messages;
    EXPECT_TRUE(snapshot(native("C:\\Out")).empty());
}

// Archives from other tools unpack byte for byte: Info-ZIP (plain and PKWARE-encrypted),
// Python (stored, deflated, bzip2, ZIP64), 7-Zip with AES-256 (AE-2) and jar where installed.
TEST_F(ZipAdaptersTest, PeerArchivesExtractByteIdentical) {
    p.makeTree({{"C:\\In\\Deep\\"}});
    p.writeFile("C:\\In\\text.txt", QByteArray(3000, 't'));
    writeNative(native("C:\\In\\Deep\\noise.bin"), noise(70000, 7));
    const std::string in = native("C:\\In");
    const std::string out = native("C:\\");
    struct Case {
        const char* name;
        const char* tool;
        std::string command;
        std::string password;
    };
    const std::string py =
        "python3 -c " +
        quoted("import sys, zipfile, os\n"
               "m = {'stored': zipfile.ZIP_STORED, 'deflated': zipfile.ZIP_DEFLATED,"
               " 'bzip2': zipfile.ZIP_BZIP2}[sys.argv[2]]\n"
               "with zipfile.ZipFile(sys.argv[1], 'w', m) as z:\n"
               "    for root, dirs, files in os.walk('.'):\n"
               "        for f in files:\n"
               "            p = os.path.join(root, f)[2:]\n"
               "            with z.open(p, 'w', force_zip64=True) as w, open(p, 'rb') as r:\n"
               "                w.write(r.read())\n");
    const std::vector<Case> cases = {
        {"info-zip", "zip", "zip -qr " + out + "/info-zip.zip .", ""},
        {"pkware", "zip", "zip -qr -P s3cret " + out + "/pkware.zip .", "s3cret"},
        {"py-stored", "python3", py + " " + out + "/py-stored.zip stored", ""},
        {"py-deflated", "python3", py + " " + out + "/py-deflated.zip deflated", ""},
        {"py-bzip2", "python3", py + " " + out + "/py-bzip2.zip bzip2", ""},
        {"7z-aes", "7z", "7z a -tzip -mem=AES256 -pOpen7 " + out + "/7z-aes.zip . >/dev/null",
         "Open7"},
        {"jar", "jar", "jar cf " + out + "/jar.zip .", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!have(c.tool)) {
            std::printf("[ skipped  ] %s: %s is not installed\n", c.name, c.tool);
            continue;
        }
        std::string made;
        ASSERT_EQ(run("cd " + quoted(in) + " && " + c.command, &made), 0) << made;
        const QString folder = QStringLiteral("C:\\Got-") + c.name;
        std::string messages;
        const int result = unzipAll(p.unzip32(), QStringLiteral("C:\\") + c.name + ".zip", folder,
                                    &messages, c.password);
        EXPECT_EQ(result, 0) << messages;
        auto got = snapshot(native(folder));
        got.erase("META-INF/");
        got.erase("META-INF/MANIFEST.MF");
        EXPECT_EQ(got, snapshot(in));
    }
}

// 7-Zip's AES entries are AE-2: CRC 0, the data vouched for by its authentication code. A
// wrong password writes nothing; one byte changed in a stored and in a deflated entry's data
// fails that entry (no file left) while the other entries still come out.
TEST_F(ZipAdaptersTest, AesEntriesWithoutCrcAreCheckedByTheirAuthenticationCode) {
    if (!have("7z"))
        GTEST_SKIP() << "7z is not installed";
    p.makeFolder("C:\\In\\");
    p.writeFile("C:\\In\\text.txt", QByteArray(40000, 't'));   // deflated
    writeNative(native("C:\\In\\noise.bin"), noise(70000, 3)); // stored: it does not compress
    p.writeFile("C:\\In\\small.txt", "small");
    std::string made;
    ASSERT_EQ(run("cd " + quoted(native("C:\\In")) + " && 7z a -tzip -mem=AES256 -pOpen7 " +
                      quoted(native("C:\\aes.zip")) + " . >/dev/null",
                  &made),
              0)
        << made;
    std::string messages;
    // (The verifier lets 1 wrong password in 65,536 through; the authentication code then
    // stops it.)
    EXPECT_NE(unzipAll(p.unzip32(), "C:\\aes.zip", "C:\\Wrong", &messages, "Shut7"),
              unzipresult::Ok);
    EXPECT_TRUE(snapshot(native("C:\\Wrong")).empty());

    // Changes a byte in the middle of the encrypted data of two entries (after the local
    // header, 16 bytes of salt and 2 of password verifier).
    QByteArray archive = readNative(native("C:\\aes.zip"));
    std::string offsets;
    run("python3 -c " +
            quoted("import sys, zipfile, struct\n"
                   "d = open(sys.argv[1], 'rb').read()\n"
                   "for i in zipfile.ZipFile(sys.argv[1]).infolist():\n"
                   "    if i.filename in ('text.txt', 'noise.bin'):\n"
                   "        at = i.header_offset\n"
                   "        n, e = struct.unpack('<HH', d[at + 26:at + 30])\n"
                   "        print(at + 30 + n + e + 18 + (i.compress_size - 28) // 2)\n") +
            " " + quoted(native("C:\\aes.zip")),
        &offsets);
    std::istringstream lines(offsets);
    int changed = 0;
    for (long at; lines >> at; ++changed)
        archive[int(at)] = char(archive[int(at)] ^ 0x20);
    ASSERT_EQ(changed, 2) << offsets;
    writeNative(native("C:\\bad.zip"), archive);
    messages.clear();
    EXPECT_EQ(unzipAll(p.unzip32(), "C:\\bad.zip", "C:\\Bad", &messages, "Open7"),
              unzipresult::Error);
    EXPECT_NE(messages.find("text.txt: authentication code does not match"), std::string::npos)
        << messages;
    EXPECT_NE(messages.find("noise.bin: authentication code does not match"), std::string::npos)
        << messages;
    const auto got = snapshot(native("C:\\Bad"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got.begin()->first, "small.txt");
}

} // namespace
} // namespace tq::platform
