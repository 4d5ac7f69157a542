#include "archive/frmUnZip.h"
#include "controls/DirListBox.h"
#include "platform/ArchiveNames.h"
#include "support/ZipTestTools.h"
#include "support/context/FakeFileManagerContext.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <zip.h>

#include <sys/stat.h>

// Passwords of encrypted entries, typed into the extraction dialog.
namespace tq::archive {
namespace {

using namespace test::ziptools;

struct LockedEntry {
    std::string name;
    QByteArray data;
    bool stored = false;  // deflated otherwise
    bool damaged = false; // the last byte of its encrypted data changed
};

// The little-endian number of `size` bytes at `at`.
uint32_t little(const QByteArray& bytes, qsizetype at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

// Writes the entries encrypted with "pw", in the traditional (PKWARE) way unless told. A damaged
// entry must be the last and traditional: its data ends just before the central directory.
void writeLocked(const std::string& path, const std::vector<LockedEntry>& entries,
                 zip_uint16_t method = ZIP_EM_TRAD_PKWARE) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const LockedEntry& entry : entries) {
        zip_source_t* source =
            zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, 0);
        ASSERT_GE(index, 0);
        zip_set_file_compression(archive, zip_uint64_t(index),
                                 entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        ASSERT_EQ(zip_file_set_encryption(archive, zip_uint64_t(index), method, "pw"), 0);
    }
    ASSERT_EQ(zip_close(archive), 0);
    if (entries.empty() || !entries.back().damaged)
        return;
    QByteArray bytes = readNative(path);
    const QByteArray end = bytes.right(22); // the end record; no comment
    ASSERT_TRUE(end.startsWith(QByteArray("PK\x05\x06", 4)));
    // libzip follows traditionally encrypted data with a data descriptor (16 bytes, signed).
    const qsizetype last = qsizetype(little(end, 16, 4)) - 16 - 1;
    ASSERT_EQ(bytes.mid(last + 1, 4), QByteArray("PK\x07\x08", 4));
    bytes[last] = char(bytes[last] ^ 0x55);
    writeNative(path, bytes);
}

// A password other than "pw" that passes the check byte of the first entry's encryption
// header (about 1 in 256 do).
std::string passingWrongPassword(const std::string& path) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    std::string found;
    for (int i = 0; i < 100000 && found.empty(); ++i) {
        const std::string candidate = "wrong" + std::to_string(i);
        if (zip_file_t* file = zip_fopen_index_encrypted(archive, 0, 0, candidate.c_str())) {
            zip_fclose(file);
            found = candidate;
        }
    }
    zip_discard(archive);
    return found;
}

// An AES-128 entry's keys from a password and salt: cipher key, authentication key, verifier.
QByteArray aesKeys(const std::string& password, const QByteArray& salt) {
    QByteArray keys(34, '\0');
    PKCS5_PBKDF2_HMAC_SHA1(password.data(), int(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.constData()),
                           int(salt.size()), 1000, 34,
                           reinterpret_cast<unsigned char*>(keys.data()));
    return keys;
}

// XORs `data` with AES-128's key stream in counter mode, the counter little-endian from 1.
void applyKeyStream(QByteArray& data, const QByteArray& keys) {
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(cipher, EVP_aes_128_ecb(), nullptr,
                       reinterpret_cast<const unsigned char*>(keys.constData()), nullptr);
    EVP_CIPHER_CTX_set_padding(cipher, 0);
    unsigned char counter[16] = {}, block[16];
    for (qsizetype at = 0; at < data.size(); at += 16) {
        for (unsigned char& byte : counter)
            if (++byte != 0)
                break;
        int made = 0;
        EVP_EncryptUpdate(cipher, block, &made, counter, 16);
        for (qsizetype i = 0; i < 16 && at + i < data.size(); ++i)
            data[at + i] = char(data[at + i] ^ block[i]);
    }
    EVP_CIPHER_CTX_free(cipher);
}

// Encrypts the only entry of an archive libzip wrote with AES-128 and "pw" anew, with "pw" and
// the salt "saltsalt": "wrong50924" passes the password verifier of that salt too (found by
// trying). Without a CRC, as AE-2 entries of other tools have it, the entry is decrypted by the
// engine itself rather than by libzip.
void reencryptWithKnownSalt(const std::string& path, bool keepCrc) {
    QByteArray bytes = readNative(path);
    const qsizetype start = 30 + little(bytes, 26, 2) + little(bytes, 28, 2);
    const qsizetype size = qsizetype(little(bytes, 18, 4)) - 8 - 2 - 10;
    QByteArray data = bytes.mid(start + 10, size);
    applyKeyStream(data, aesKeys("pw", bytes.mid(start, 8)));
    const QByteArray salt = "saltsalt", keys = aesKeys("pw", salt);
    applyKeyStream(data, keys);
    unsigned char code[EVP_MAX_MD_SIZE];
    size_t length = 0;
    EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA1", nullptr, keys.constData() + 16, 16,
              reinterpret_cast<const unsigned char*>(data.constData()), size_t(data.size()), code,
              sizeof code, &length);
    bytes.replace(start, 8 + 2 + size + 10,
                  salt + keys.right(2) + data + QByteArray(reinterpret_cast<char*>(code), 10));
    if (!keepCrc)
        for (qsizetype at : {qsizetype(14), bytes.indexOf(QByteArray("PK\x01\x02", 4)) + 16})
            bytes.replace(at, 4, QByteArray(4, '\0'));
    writeNative(path, bytes);
}

class UnzipPasswordTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::FakeDrive c = *p.fakeDrives().drive(u'C');
        test::FakeDrive d{u'D', p.tempRoot() + "/D", platform::drivetype::Fixed, {}, {}};
        ::mkdir(d.root.c_str(), 0755);
        p.fakeDrives().setDrives(
            {c, d}, platform::archivenames::mapOf(p.fakeDrives().map()).recycledFolder());
        p.makeFolder("C:\\Data\\");
    }

    std::vector<QString> shownTexts() {
        std::vector<QString> texts;
        for (const auto& m : p.fakeUi().messages)
            texts.push_back(m.text);
        return texts;
    }

    test::FakePlatform p;
    test::FakeFileManagerContext ctx{p};
    std::shared_ptr<ArchiveMessages> messages = std::make_shared<ArchiveMessages>();
};

const QString First = QStringLiteral("Please Enter The Password!");
const QString Again = QStringLiteral("The Password Was Wrong. Please Enter The Password!");

// A wrong password that passes the header's check shows itself wrong in the data (a bad CRC of
// a stored entry, bad compressed data or a bad CRC of a deflated one). It is then asked for
// again as any wrong password is, and the entry starts over: the right password brings it out
// whole and nothing else is left; Cancel leaves nothing of it, and the file it was to replace
// as it was. Bad data under the right password given twice, or under a password that already
// brought an entry out, is reported as such.
TEST_F(UnzipPasswordTest, AWrongPasswordThatPassesTheCheckIsAskedForAgain) {
    const QByteArray noisy = noise(5000, 7);
    QByteArray text;
    for (int i = 0; i < 500; ++i)
        text += "line " + QByteArray::number(i) + "\n";
    const std::optional<QString> wrong = QStringLiteral("<wrong>"), cancel = std::nullopt;
    struct Case {
        const char* what;
        std::vector<LockedEntry> entries;
        bool oldFileThere; // D:\x.bin holds "old" and is to be replaced
        std::vector<std::optional<QString>> answers;
        std::vector<QString> prompts;
        std::map<std::string, QByteArray> left; // in D:\ afterwards
        const char* shown; // the text of the last message, or the part it must hold
    };
    const QString success = "C:\\Data\\lock.zip Extracted Successfully to D:\\";
    const Case cases[] = {
        {"stored",
         {{"x.bin", noisy, true}},
         false,
         {wrong, "pw"},
         {First, Again},
         {{"x.bin", noisy}},
         nullptr},
        {"deflated",
         {{"x.bin", text}},
         false,
         {wrong, "pw"},
         {First, Again},
         {{"x.bin", text}},
         nullptr},
        {"cancelled",
         {{"x.bin", noisy, true}},
         true,
         {wrong, cancel},
         {First, Again},
         {{"x.bin", "old"}},
         "x.bin  incorrect password"},
        {"damaged",
         {{"x.bin", noisy, true, true}},
         false,
         {"pw", "pw"},
         {First, Again},
         {},
         "x.bin: bad CRC (incorrect password?)"},
        {"damaged after a good entry",
         {{"a.txt", "a"}, {"x.bin", noisy, true, true}},
         false,
         {"pw"},
         {First},
         {{"a.txt", "a"}},
         "x.bin: bad CRC (incorrect password?)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string zipPath = p.native("C:\\Data\\lock.zip");
        writeLocked(zipPath, c.entries);
        const QString passing = QString::fromStdString(passingWrongPassword(zipPath));
        ASSERT_FALSE(passing.isEmpty());
        run("find " + quoted(p.native("D:\\")) + " -mindepth 1 -delete");
        test::FakeUi& ui = p.fakeUi();
        ui.messages.clear();
        ui.inputPrompts.clear();
        if (c.oldFileThere) {
            writeNative(p.native("D:\\x.bin"), "old");
            ui.messageAnswers = {platform::MsgResult::Yes}; // replace it
        }
        for (const std::optional<QString>& answer : c.answers)
            ui.inputAnswers.push_back(answer == wrong ? passing : answer);

        frmUnZip dialog(ctx, messages, "C:\\Data\\lock.zip");
        dialog.Dir1->setPath("D:\\");
        dialog.cmdOk_Click();
        EXPECT_EQ(ui.inputPrompts, c.prompts);
        EXPECT_TRUE(ui.inputAnswers.empty());
        EXPECT_EQ(snapshot(p.native("D:\\")), c.left);
        const std::vector<QString> shown = shownTexts();
        ASSERT_FALSE(shown.empty());
        if (c.shown)
            EXPECT_TRUE(shown.back().contains(c.shown)) << shown.back().toStdString();
        else
            EXPECT_EQ(shown, std::vector<QString>{success});
    }
}

// AES's two-byte verifier lets a wrong password through 1 time in 65,536; the authentication
// code (with libzip's decoder, the CRC as well) then shows it wrong, and it is asked for again.
TEST_F(UnzipPasswordTest, AWrongPasswordThatPassesTheAesVerifierIsAskedForAgain) {
    QByteArray text;
    for (int i = 0; i < 500; ++i)
        text += "line " + QByteArray::number(i) + "\n";
    struct Case {
        const char* what;
        LockedEntry entry;
        bool keepCrc;
    };
    const Case cases[] = {{"libzip's decoder", {"x.bin", noise(5000, 7), true}, true},
                          {"the engine's decoder, stored", {"x.bin", noise(5000, 7), true}, false},
                          {"the engine's decoder, deflated", {"x.bin", text}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string zipPath = p.native("C:\\Data\\aes.zip");
        writeLocked(zipPath, {c.entry}, ZIP_EM_AES_128);
        reencryptWithKnownSalt(zipPath, c.keepCrc);
        run("find " + quoted(p.native("D:\\")) + " -mindepth 1 -delete");
        test::FakeUi& ui = p.fakeUi();
        ui.messages.clear();
        ui.inputPrompts.clear();
        ui.inputAnswers = {QStringLiteral("wrong50924"), QStringLiteral("pw")};

        frmUnZip dialog(ctx, messages, "C:\\Data\\aes.zip");
        dialog.Dir1->setPath("D:\\");
        dialog.cmdOk_Click();
        EXPECT_EQ(ui.inputPrompts, (std::vector<QString>{First, Again}));
        EXPECT_EQ(snapshot(p.native("D:\\")),
                  (std::map<std::string, QByteArray>{{"x.bin", c.entry.data}}));
        EXPECT_EQ(shownTexts(),
                  std::vector<QString>{"C:\\Data\\aes.zip Extracted Successfully to D:\\"});
    }
}

} // namespace
} // namespace tq::archive
