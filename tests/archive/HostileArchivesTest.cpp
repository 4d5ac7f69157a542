#include "support/FakePlatform.h"
#include "support/ZipTestTools.h"
#include "zipengine/LibUnzip32.h"

#include <gtest/gtest.h>

#include <zip.h>

#include <sys/stat.h>
#include <unistd.h>

// Archives made to break out of the folder they are unpacked into, or to fill the disk. Each is
// unpacked into Work\Target beside Work\Outside; nothing outside Target may change.
namespace tq::archive {
namespace {

using namespace test::ziptools;

struct HostileEntry {
    std::string name;
    QByteArray data;
    bool link = false; // a symbolic link whose target is `data`
};

// Writes an archive with the entries exactly as named (libzip stores any name it is given).
void makeArchive(const std::string& path, const std::vector<HostileEntry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const HostileEntry& entry : entries) {
        // The entry's own bytes, alive until zip_close: libzip never frees a buffer of length 0
        // that it was given to free.
        zip_source_t* source =
            zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, 0);
        ASSERT_GE(index, 0) << entry.name;
        const zip_uint32_t mode = entry.link ? (S_IFLNK | 0777) : (S_IFREG | 0644);
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                         mode << 16);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// Overwrites a 32-bit field of the first local header and of the central directory's first entry.
void patch(const std::string& path, int localOffset, int centralOffset, uint32_t value) {
    QByteArray bytes = readNative(path);
    auto put = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char(value >> (8 * i));
    };
    put(localOffset);
    put(bytes.indexOf(QByteArray("PK\x01\x02", 4)) + centralOffset);
    writeNative(path, bytes);
}

class HostileArchivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        p.makeTree({{"C:\\Work\\Target\\"}, {"C:\\Work\\Outside\\keep.txt", 4}});
        ASSERT_EQ(::symlink(p.native("C:\\Work\\Outside").c_str(),
                            p.native("C:\\Work\\Target\\pre").c_str()),
                  0);
        before = outsideTarget();
    }
    std::map<std::string, QByteArray> outsideTarget() {
        auto all = snapshot(p.native("C:\\Work"));
        std::erase_if(all, [](const auto& item) { return item.first.rfind("Target/", 0) == 0; });
        return all;
    }
    int unzip(const std::vector<HostileEntry>& entries, std::string* messages) {
        makeArchive(p.native("C:\\hostile.zip"), entries);
        return unzipAll(p.unzip32(), "C:\\hostile.zip", "C:\\Work\\Target", messages);
    }
    std::map<std::string, QByteArray> target() { return snapshot(p.native("C:\\Work\\Target")); }

    test::FakePlatform p;
    std::map<std::string, QByteArray> before;
};

TEST_F(HostileArchivesTest, NamesThatClimbOutAreKeptInside) {
    std::string messages;
    unzip({{"../evil.txt", "1"},
           {"../../evil2.txt", "2"},
           {"/abs.txt", "3"},
           {"C:\\drive.txt", "4"},
           {"sub\\..\\..\\back.txt", "5"},
           {"a/../../../up.txt", "6"}},
          &messages);
    EXPECT_EQ(outsideTarget(), before);
    const auto got = target();
    for (const char* name :
         {"evil.txt", "evil2.txt", "abs.txt", "drive.txt", "sub/back.txt", "a/up.txt"})
        EXPECT_TRUE(got.count(name)) << name << "\n" << messages;
    EXPECT_NE(messages.find("warning: ../evil.txt"), std::string::npos) << messages;
}

// Folder entries are kept inside as files are; one that names a link already in the target is
// neither followed nor replaced, and nothing is written through it.
TEST_F(HostileArchivesTest, FolderEntriesStayInsideAndNeverFollowALink) {
    std::string messages;
    const int result = unzip({{"../up/", ""},
                              {"../up/f.txt", "1"},
                              {"/abs/", ""},
                              {"/abs/deep/g.txt", "2"},
                              {"C:\\drive\\", ""},
                              {"pre/", ""},
                              {"pre/sub/", ""},
                              {"pre/h.txt", "3"}},
                             &messages);
    EXPECT_NE(result, 0);
    EXPECT_EQ(outsideTarget(), before);
    const auto got = target();
    EXPECT_EQ(got.at("up/f.txt"), "1") << messages;
    EXPECT_EQ(got.at("abs/deep/g.txt"), "2");
    EXPECT_TRUE(got.count("drive/"));
    EXPECT_EQ(got.at("pre"), "-> " + QByteArray::fromStdString(p.native("C:\\Work\\Outside")));
    EXPECT_FALSE(got.count("sub/") || got.count("h.txt") || got.count("pre/"));
    EXPECT_NE(messages.find("is a symbolic link"), std::string::npos) << messages;
}

// Links that point out are not made; a link inside is, but nothing is written through it; a
// link already in the target folder is replaced, not followed.
TEST_F(HostileArchivesTest, LinksNeverLeadWritesOutside) {
    std::string messages;
    const int result = unzip({{"out", "../../Outside", true},
                              {"out/payload.txt", "through a link"},
                              {"sub/in", "..", true},
                              {"sub/in/x.txt", "through a link inside"},
                              {"pre/evil.txt", "through an old link"},
                              {"pre", "a plain file now"}},
                             &messages);
    EXPECT_NE(result, 0);
    EXPECT_EQ(outsideTarget(), before);
    const auto got = target();
    EXPECT_EQ(got.at("sub/in"), "-> ..");
    EXPECT_EQ(got.at("pre"), "a plain file now");
    EXPECT_EQ(got.at("out/payload.txt"), "through a link"); // "out" became a real folder
    EXPECT_FALSE(got.count("sub/in/x.txt"));
    EXPECT_FALSE(got.count("x.txt"));
    EXPECT_NE(messages.find("would point outside"), std::string::npos) << messages;
}

// Data longer than declared, or with a wrong CRC, fails its entry and leaves no file behind.
TEST_F(HostileArchivesTest, DataThatDoesNotCheckOutLeavesNothing) {
    struct Case {
        const char* what;
        int local, central;
        uint32_t value;
    };
    for (const Case& c :
         {Case{"larger than declared", 22, 24, 1000}, Case{"wrong CRC", 14, 16, 0x12345678}}) {
        SCOPED_TRACE(c.what);
        makeArchive(p.native("C:\\bad.zip"), {{"big.bin", QByteArray(1 << 20, 'z')}});
        patch(p.native("C:\\bad.zip"), c.local, c.central, c.value);
        std::string messages;
        EXPECT_EQ(unzipAll(p.unzip32(), "C:\\bad.zip", "C:\\Work\\Target", &messages),
                  platform::unzipresult::Error)
            << messages;
        EXPECT_EQ(target().size(), 1u) << messages; // only the link made in SetUp
        EXPECT_EQ(outsideTarget(), before);
    }
}

// A 1,000:1 bomb whose declared size does not fit the free space is refused before anything is
// written.
TEST_F(HostileArchivesTest, BombThatWouldNotFitIsRefusedUpFront) {
    auto& library = dynamic_cast<platform::LibUnzip32&>(p.fakeUnzip32().real());
    library.freeSpace = [](int) { return std::optional<uint64_t>(1 << 20); };
    std::string messages;
    EXPECT_EQ(unzip({{"zeros.bin", QByteArray(10 << 20, '\0')}}, &messages),
              platform::unzipresult::Disk);
    EXPECT_LE(readNative(p.native("C:\\hostile.zip")).size(), (10 << 20) / 500);
    EXPECT_EQ(target().size(), 1u);
    EXPECT_NE(messages.find("nothing extracted"), std::string::npos) << messages;
}

} // namespace
} // namespace tq::archive
