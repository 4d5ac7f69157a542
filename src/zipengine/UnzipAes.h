#pragma once

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tq::platform {

// What the decoder needs of a WinZip AES entry. (libzip keeps the AES extra field to itself:
// the key size comes from its encryption method, the compression under the encryption from
// its compression method.)
struct AesField {
    size_t keyBytes = 0; // 16, 24 or 32
    uint16_t method = 0;
};
// The entry's AES details, or nothing when it is not AES-encrypted.
std::optional<AesField> aesField(const zip_stat_t& st);

// Decrypts the stored bytes of a WinZip AES entry: a salt (half the key's size) and a two-byte
// password verifier, then the data (AES in counter mode, the counter little-endian from 1),
// then ten bytes of authentication code (HMAC-SHA1 of the encrypted data). The keys come from
// the password by PBKDF2-HMAC-SHA1 with 1,000 rounds.
class AesDecoder {
public:
    static constexpr size_t CodeSize = 10;

    explicit AesDecoder(const AesField& field);
    ~AesDecoder();
    AesDecoder(const AesDecoder&) = delete;
    AesDecoder& operator=(const AesDecoder&) = delete;

    size_t headerSize() const { return m_keyBytes / 2 + 2; }
    // Derives the keys from the password and the entry's header (headerSize() bytes); false
    // when the verifier shows the password wrong (1 in 65,536 wrong ones still pass it).
    bool start(const std::string& password, const unsigned char* header);
    // Decrypts the next `size` bytes of data in place, adding them to the authentication code.
    void decrypt(unsigned char* data, size_t size);
    // Whether the stored code (CodeSize bytes) matches the data decrypted.
    bool authentic(const unsigned char* code);

private:
    struct Crypto;
    size_t m_keyBytes;
    std::unique_ptr<Crypto> m_crypto;
};

} // namespace tq::platform
