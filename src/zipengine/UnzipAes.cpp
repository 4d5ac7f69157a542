/*
 * Checks the password of a WinZip AES entry, decrypts its data and verifies its authentication
 * code with OpenSSL. aesField picks out the entries this applies to; for those, start must succeed
 * first, decrypt then takes the data in order in pieces of whatever size, and authentic closes the
 * run. The cipher, the counter, the left-over key stream and the running code live in Crypto and
 * carry over from one decrypt call to the next.
 */
#include "zipengine/UnzipAes.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <algorithm>
#include <vector>

namespace tq::platform {

std::optional<AesField> aesField(const zip_stat_t& st) {
    switch (st.encryption_method) {
    case ZIP_EM_AES_128:
        return AesField{16, st.comp_method};
    case ZIP_EM_AES_192:
        return AesField{24, st.comp_method};
    case ZIP_EM_AES_256:
        return AesField{32, st.comp_method};
    default:
        return std::nullopt;
    }
}

// Objects that could not be created stay null; start tests for that, and the OpenSSL free
// functions accept null.
struct AesDecoder::Crypto {
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    EVP_MAC* macKind = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    EVP_MAC_CTX* mac = macKind ? EVP_MAC_CTX_new(macKind) : nullptr;
    unsigned char counter[16] = {};
    unsigned char stream[16] = {};
    size_t streamUsed = 16; // bytes of `stream` already used
    std::vector<unsigned char> blocks;

    ~Crypto() {
        EVP_MAC_CTX_free(mac);
        EVP_MAC_free(macKind);
        EVP_CIPHER_CTX_free(cipher);
    }

    // The next `count` blocks of key stream into `blocks`.
    void nextStream(size_t count) {
        blocks.resize(count * 16);
        // OpenSSL's own counter mode counts big-endian, so the counter blocks are laid out here
        // and encrypted as plain ECB blocks. The carry runs upwards from the first byte: FF 00
        // becomes 00 01.
        for (size_t b = 0; b < count; ++b) {
            for (unsigned char& byte : counter) // little-endian increment; starts at 1
                if (++byte != 0)
                    break;
            std::copy(counter, counter + 16, blocks.begin() + static_cast<ptrdiff_t>(b * 16));
        }
        int out = 0;
        EVP_EncryptUpdate(cipher, blocks.data(), &out, blocks.data(), static_cast<int>(count * 16));
    }
};

AesDecoder::AesDecoder(const AesField& field)
    : m_keyBytes(field.keyBytes), m_crypto(std::make_unique<Crypto>()) {}

AesDecoder::~AesDecoder() = default;

bool AesDecoder::start(const std::string& password, const unsigned char* header) {
    const size_t saltBytes = m_keyBytes / 2;
    // Holds the cipher key, then the HMAC key of the same size, then the two verifier bytes. For a
    // 32-byte key that makes 66 bytes, derived from a 16-byte salt.
    std::vector<unsigned char> keys(2 * m_keyBytes + 2);
    if (!m_crypto->cipher || !m_crypto->mac ||
        PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), header,
                               static_cast<int>(saltBytes), 1000, static_cast<int>(keys.size()),
                               keys.data()) != 1)
        return false;
    if (keys[2 * m_keyBytes] != header[saltBytes] ||
        keys[2 * m_keyBytes + 1] != header[saltBytes + 1])
        return false;
    const EVP_CIPHER* kind = m_keyBytes == 16   ? EVP_aes_128_ecb()
                             : m_keyBytes == 24 ? EVP_aes_192_ecb()
                                                : EVP_aes_256_ecb();
    char digest[] = "SHA1";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 OSSL_PARAM_construct_end()};
    // Counter and left-over stream start afresh, so the same decoder can be started again with
    // another password.
    std::fill(std::begin(m_crypto->counter), std::end(m_crypto->counter), 0);
    m_crypto->streamUsed = 16;
    return EVP_EncryptInit_ex(m_crypto->cipher, kind, nullptr, keys.data(), nullptr) == 1 &&
           EVP_CIPHER_CTX_set_padding(m_crypto->cipher, 0) == 1 &&
           EVP_MAC_init(m_crypto->mac, keys.data() + m_keyBytes, m_keyBytes, params) == 1;
}

// A first call with 20 bytes uses one whole block and 4 bytes of the next; the 12 left in `stream`
// serve the start of the next call. The authentication code must be updated before the XOR, which
// overwrites the encrypted bytes.
void AesDecoder::decrypt(unsigned char* data, size_t size) {
    Crypto& c = *m_crypto;
    EVP_MAC_update(c.mac, data, size); // the code covers the encrypted bytes
    size_t i = 0;
    for (; i < size && c.streamUsed < 16; ++i)
        data[i] ^= c.stream[c.streamUsed++];
    const size_t whole = (size - i) / 16;
    if (whole > 0) {
        c.nextStream(whole);
        for (size_t k = 0; k < whole * 16; ++k)
            data[i + k] ^= c.blocks[k];
        i += whole * 16;
    }
    // The last partial block is the only one kept in `stream`, since its unused bytes belong to
    // the data that follows.
    if (i < size) {
        c.nextStream(1);
        std::copy(c.blocks.begin(), c.blocks.begin() + 16, c.stream);
        c.streamUsed = 0;
        for (; i < size; ++i)
            data[i] ^= c.stream[c.streamUsed++];
    }
}

// Finishes the HMAC, so it is called once, after the last decrypt. Of the 20 bytes of SHA-1 only
// the first ten are stored and compared. Data is handed out by decrypt before this check, so it
// counts as good only when this returns true.
bool AesDecoder::authentic(const unsigned char* code) {
    unsigned char full[EVP_MAX_MD_SIZE];
    size_t length = 0;
    if (EVP_MAC_final(m_crypto->mac, full, &length, sizeof full) != 1 || length < CodeSize)
        return false;
    return CRYPTO_memcmp(full, code, CodeSize) == 0;
}

} // namespace tq::platform
