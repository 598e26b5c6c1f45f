#include "Game/framework/Base64.h"

#include <string_view>

namespace base64 {
namespace {

constexpr std::string_view STANDARD_ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view URLSAFE_ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

constexpr int BITS_PER_BYTE = 8;
constexpr int BITS_PER_DIGIT = 6;
constexpr unsigned DIGIT_MASK = 63;
constexpr unsigned DIGITS_PER_GROUP = 4;

int valueIn(std::string_view alphabet, char c)
{
    const auto position = alphabet.find(c);
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

} // namespace

std::string encode(const void* data, unsigned length, bool urlsafe)
{
    const auto alphabet = urlsafe ? URLSAFE_ALPHABET : STANDARD_ALPHABET;
    const auto* bytes = static_cast<const unsigned char*>(data);

    std::string text;
    unsigned bits = 0;
    int waiting = 0;
    for (unsigned i = 0; i < length; ++i) {
        bits = bits << BITS_PER_BYTE | bytes[i];
        waiting += BITS_PER_BYTE;
        while (waiting >= BITS_PER_DIGIT) {
            waiting -= BITS_PER_DIGIT;
            text += alphabet[bits >> waiting & DIGIT_MASK];
        }
    }
    if (waiting > 0)
        text += alphabet[bits << (BITS_PER_DIGIT - waiting) & DIGIT_MASK];
    while (text.size() % DIGITS_PER_GROUP != 0)
        text += '=';
    return text;
}

std::shared_ptr<unsigned char> decode(const char* text, unsigned* outLength, bool urlsafe)
{
    const auto isDigit = urlsafe ? __is_base64_urlsafe : __is_base64;
    const auto lookup = urlsafe ? __lookup_urlsafe : __lookup;

    std::size_t digits = 0;
    while (isDigit(text[digits]))
        ++digits;

    const auto bytes = std::make_shared<unsigned char[]>(digits * BITS_PER_DIGIT / BITS_PER_BYTE);
    unsigned length = 0;
    unsigned bits = 0;
    int waiting = 0;
    for (const char digit : std::string_view(text, digits)) {
        bits = bits << BITS_PER_DIGIT | lookup(digit);
        waiting += BITS_PER_DIGIT;
        if (waiting >= BITS_PER_BYTE) {
            waiting -= BITS_PER_BYTE;
            bytes[length++] = static_cast<unsigned char>(bits >> waiting);
        }
    }
    *outLength = length;
    return {bytes, bytes.get()};
}

int __lookup(char c)
{
    return valueIn(STANDARD_ALPHABET, c);
}

int __lookup_urlsafe(char c)
{
    return valueIn(URLSAFE_ALPHABET, c);
}

bool __is_base64(unsigned char c)
{
    return __lookup(static_cast<char>(c)) >= 0;
}

bool __is_base64_urlsafe(unsigned char c)
{
    return __lookup_urlsafe(static_cast<char>(c)) >= 0;
}

} // namespace base64
