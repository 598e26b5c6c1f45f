#pragma once

#include <tomcrypt.h>

#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// What the account requests and the self-tests share of LibTomCrypt.
namespace crypto {

using Bytes = std::vector<unsigned char>;

/// Whether `status` is success. If not, prints it after the name of the step, as `format` says.
bool succeeded(int status, const char* step, const char* format = "%s %s");

/// An RSA key, freed with its owner. It is empty until `generate` or `import` has succeeded.
class RsaKey {
public:
    RsaKey() = default;
    RsaKey(const RsaKey&) = delete;
    RsaKey& operator=(const RsaKey&) = delete;
    ~RsaKey();

    /// Registers the generator, the hash and the arithmetic that keys work with. Call it first.
    static bool setUpLibrary();

    bool generate(int bits);
    bool import(std::span<const unsigned char> der);
    std::optional<Bytes> exportPrivate();

    /// OAEP with SHA-1. A failure prints its reason, and so does a decryption that is not valid.
    std::optional<Bytes> encrypt(std::span<const unsigned char> data, std::string_view label);
    std::optional<Bytes> decrypt(std::span<const unsigned char> cipher, std::string_view label);

private:
    rsa_key key{};
    /// The library frees a key that it fails to make, but leaves its pointers behind.
    bool isLoaded = false;
};

inline const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace crypto
