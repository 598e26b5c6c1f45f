/*
 * Runs an RSA and a Twofish round trip on fixed texts, printing the values on the way so that a
 * developer can compare them. The two helpers do the work and answer with a bool, which the public
 * functions turn into their status numbers. The Twofish cipher has to be registered before its
 * helper runs, because that looks it up by name.
 */
#include "Game/tools/SelfTests.h"

#include "BuildSettings.h"
#include "Game/framework/Base64.h"
#include "Game/tools/Crypto.h"
#include "engine/app/Application.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr int RSA_BITS = 2048;
constexpr unsigned SHOWN_KEY_BYTES = 50;
// The sentence has 29 characters, so three zero bytes fill the array. They are encrypted and
// compared with the rest, and they end the string for printf.
constexpr unsigned char RSA_TEXT[32] = "There is some data to encrypt";

constexpr std::size_t BLOCK_SIZE = 16;
constexpr std::size_t TWOFISH_KEY_SIZE = 32;

static_assert(std::string_view(settings::SELF_TEST_LABEL).size() == 7);
static_assert(std::string_view(settings::SELF_TEST_KEY).size() == TWOFISH_KEY_SIZE);
// `cbc_start` takes the IV without a length and reads a whole block from it, so a setting of
// another size must not compile.
static_assert(std::string_view(settings::SELF_TEST_IV).size() == BLOCK_SIZE);

using TextBuffer = std::array<unsigned char, 256>;

bool rsaRoundTrip()
{
    crypto::RsaKey key;
    if (!crypto::RsaKey::setUpLibrary() || !key.generate(RSA_BITS))
        return false;

    const auto exported = key.exportPrivate();
    if (!exported)
        return false;
    std::printf("key: %s\nkey length: %lu\n",
                base64::encode(exported->data(), SHOWN_KEY_BYTES, false).c_str(), exported->size());

    const auto cipher = key.encrypt(RSA_TEXT, settings::SELF_TEST_LABEL);
    // A failed encryption passes on as an empty optional, so one check below covers both steps.
    const auto decrypted = cipher ? key.decrypt(*cipher, settings::SELF_TEST_LABEL) : std::nullopt;
    if (!decrypted)
        return false;
    std::printf("input: %s\n", RSA_TEXT);
    std::printf("output: %s\n", std::string(decrypted->begin(), decrypted->end()).c_str());
    return std::ranges::equal(*decrypted, RSA_TEXT);
}

void printBytes(const char* heading, const TextBuffer& buffer, std::size_t count)
{
    std::printf("%s", heading);
    for (std::size_t i = 0; i < count; ++i)
        std::printf("%2x ", buffer[i]);
    std::printf("\n");
}

bool cbcStep(int status, const char* step)
{
    return crypto::succeeded(status, step, "%s error: %s\n");
}

bool cbcRoundTrip(symmetric_CBC& state)
{
    const unsigned char* iv = crypto::bytesOf(settings::SELF_TEST_IV);
    const unsigned char* key = crypto::bytesOf(settings::SELF_TEST_KEY);
    // The text is exactly one block of 16 characters. The zeros behind it end the string when it
    // is printed, and the comparison of whole buffers also shows that decryption wrote nothing
    // past the block.
    const TextBuffer plain{"SomeTextSomeText"};
    TextBuffer cipher{};
    TextBuffer decrypted{};

    // The chain stops at the first step that fails. Encrypting leaves the cipher block in the
    // state as the next IV, so the original IV is set again before decrypting; without that the
    // text would not come back.
    const bool ran =
        cbcStep(cbc_start(find_cipher("twofish"), iv, key, TWOFISH_KEY_SIZE, 0, &state), "cbc_start") &&
        cbcStep(cbc_encrypt(plain.data(), cipher.data(), BLOCK_SIZE, &state), "cbc_encrypt") &&
        cbcStep(cbc_setiv(iv, BLOCK_SIZE, &state), "cbc_setiv") &&
        cbcStep(cbc_decrypt(cipher.data(), decrypted.data(), BLOCK_SIZE, &state), "cbc_decrypt");
    if (!ran)
        return false;

    printBytes("P: ", plain, BLOCK_SIZE);
    // Only one block was encrypted, so the second half shows the zeros the buffer began with.
    printBytes("Q: ", cipher, 2 * BLOCK_SIZE);
    printBytes("R: ", decrypted, BLOCK_SIZE);
    std::printf("%s\n", decrypted.data());
    return cbcStep(cbc_done(&state), "cbc_done") && decrypted == plain;
}

} // namespace

int test_rsa()
{
    return rsaRoundTrip() ? 0 : 1;
}

int test_cbc()
{
    if (register_cipher(&twofish_desc) == -1) {
        std::printf("Error registering cipher.\n");
        return -1;
    }
    symmetric_CBC state{};
    const bool passed = cbcRoundTrip(state);
    // The state still holds the expanded key, so it is wiped whether the round trip passed or not.
    zeromem(&state, sizeof state);
    return passed ? 0 : -1;
}

void __TestCode()
{
    std::puts(engine::Application::getCurrentLanguageCode());
    std::puts(engine::Application::getCurrentLocale());
    engine::log("__TestCode() ret");
}
