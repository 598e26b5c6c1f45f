/*
 * Wraps LibTomCrypt's RSA so that output comes back as byte vectors. `setUpLibrary` fills the
 * library's global tables, which later calls search by name, so it has to run before a key is made
 * or used. `generate` or `import` then loads the key that exporting, encrypting and decrypting
 * share, and those three get their output through `collect`.
 */
#include "Game/tools/Crypto.h"

#include <cstdio>

namespace crypto {

namespace {

constexpr long PUBLIC_EXPONENT = 65537;
constexpr unsigned long BUFFER_SIZE = 4096;

/// Runs a library call that fills a buffer and sets its length.
template <class Call>
std::optional<Bytes> collect(const char* step, Call call)
{
    Bytes bytes(BUFFER_SIZE);
    // The library reads `length` as the room available and overwrites it with the bytes written,
    // so the vector is cut to that afterwards. Output beyond 4096 bytes fails instead of growing
    // the buffer.
    unsigned long length = bytes.size();
    if (!succeeded(call(bytes.data(), &length), step))
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

} // namespace

bool succeeded(int status, const char* step, const char* format)
{
    if (status != CRYPT_OK)
        std::printf(format, step, error_to_string(status));
    return status == CRYPT_OK;
}

RsaKey::~RsaKey()
{
    if (isLoaded)
        rsa_free(&key);
}

bool RsaKey::setUpLibrary()
{
    if (register_prng(&sprng_desc) == -1) {
        std::printf("Error registering sprng");
        return false;
    }
    if (register_hash(&sha1_desc) == -1) {
        std::printf("Error registering sha1");
        return false;
    }
    ltc_mp = ltm_desc;
    return true;
}

bool RsaKey::generate(int bits)
{
    // The size goes in as bytes: 2048 bits become 256.
    isLoaded =
        succeeded(rsa_make_key(nullptr, find_prng("sprng"), bits / 8, PUBLIC_EXPONENT, &key), "rsa_make_key");
    return isLoaded;
}

bool RsaKey::import(std::span<const unsigned char> der)
{
    isLoaded = !der.empty() && rsa_import(der.data(), der.size(), &key) == CRYPT_OK;
    return isLoaded;
}

std::optional<Bytes> RsaKey::exportPrivate()
{
    return collect("rsa_export", [this](unsigned char* out, unsigned long* length) {
        return rsa_export(out, length, PK_PRIVATE, &key);
    });
}

std::optional<Bytes> RsaKey::encrypt(std::span<const unsigned char> data, std::string_view label)
{
    // OAEP with SHA-1 takes 42 bytes, so a 2048-bit key encrypts at most 256 - 42 = 214 bytes.
    return collect("rsa_encrypt_key", [&](unsigned char* out, unsigned long* length) {
        return rsa_encrypt_key_ex(data.data(), data.size(), out, length, bytesOf(label), label.size(),
                                  nullptr, find_prng("sprng"), find_hash("sha1"), LTC_PKCS_1_OAEP, &key);
    });
}

std::optional<Bytes> RsaKey::decrypt(std::span<const unsigned char> cipher, std::string_view label)
{
    return collect("rsa_decrypt_key", [&](unsigned char* out, unsigned long* length) {
        int isValid = 0;
        const int status =
            rsa_decrypt_key_ex(cipher.data(), cipher.size(), out, length, bytesOf(label), label.size(),
                               find_hash("sha1"), LTC_PKCS_1_OAEP, &isValid, &key);
        // The call can return `CRYPT_OK` although the padding or the label did not match, which
        // only `isValid` shows.
        return status == CRYPT_OK && !isValid ? int{CRYPT_INVALID_PACKET} : status;
    });
}

} // namespace crypto
