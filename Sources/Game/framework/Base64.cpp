/*
 * Regroups bytes into digits of six bits and back, most significant bits first. `encode` keeps its
 * own bit buffer, while both decoders feed digit values to a `ByteGatherer`, which hands out a
 * byte as soon as eight bits are in. `decode` measures the run of digits first and drops leftover
 * bits; `decode_strict` counts digits and pads as it goes and judges the ending when the text is
 * through.
 */
#include "Game/framework/Base64.h"

#include "plib/Error.h"
#include "plib/Format.h"

#include <optional>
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
constexpr char PAD = '=';
// Needed beside the check of waiting bits: "T===" leaves 6 bits, which is just what three pads
// would account for.
constexpr unsigned MAX_PADS = 2;
constexpr int BITS_PER_PAD = 2;
/// What XML lets stand anywhere in base64 text.
constexpr std::string_view XML_WHITESPACE = " \t\r\n";

int valueIn(std::string_view alphabet, char c)
{
    const auto position = alphabet.find(c);
    return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

/// Gathers the digits' bits into bytes.
class ByteGatherer {
public:
    /// Takes in a digit's value, and gives the byte that it completes.
    std::optional<unsigned char> add(int value)
    {
        // Old bits are never cleared. They move up and fall off the top of the unsigned value, and
        // only the lowest `waiting` bits still count. That number runs 6, 4, 2, 0 over the four
        // digits of a group.
        bits = bits << BITS_PER_DIGIT | static_cast<unsigned>(value);
        waiting += BITS_PER_DIGIT;
        if (waiting < BITS_PER_BYTE)
            return std::nullopt;
        waiting -= BITS_PER_BYTE;
        // The cast cuts off bits of earlier bytes. For "TW" the values 19 and 22 make 1238, and
        // 1238 >> 4 is 77, the letter "M", with 4 bits left waiting.
        return static_cast<unsigned char>(bits >> waiting);
    }

    /// The bits that are in but make no byte.
    int waitingBits() const { return waiting; }
    bool anyWaitingBitSet() const { return (bits & ((1U << waiting) - 1)) != 0; }

private:
    unsigned bits = 0;
    int waiting = 0;
};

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
        // The third byte of a group completes two digits, because 4 bits are still waiting when
        // its 8 arrive.
        while (waiting >= BITS_PER_DIGIT) {
            waiting -= BITS_PER_DIGIT;
            text += alphabet[bits >> waiting & DIGIT_MASK];
        }
    }
    // One or two bytes at the end leave 2 or 4 bits, which are filled up with zeros on the right.
    // The single byte 77 gives 19, "T", then 77 << 4 & 63 = 16, "Q", and the padding makes it
    // "TQ==".
    if (waiting > 0)
        text += alphabet[bits << (BITS_PER_DIGIT - waiting) & DIGIT_MASK];
    while (text.size() % DIGITS_PER_GROUP != 0)
        text += PAD;
    return text;
}

std::shared_ptr<unsigned char> decode(const char* text, unsigned* outLength, bool urlsafe)
{
    const auto isDigit = urlsafe ? __is_base64_urlsafe : __is_base64;
    const auto lookup = urlsafe ? __lookup_urlsafe : __lookup;

    std::size_t digits = 0;
    // The terminating NUL is outside both alphabets and ends the run, as does a pad.
    while (isDigit(text[digits]))
        ++digits;

    // Rounding down fits what the gatherer hands out: 5 digits are 30 bits, so 3 bytes, and the
    // last 6 bits are dropped.
    const auto bytes = std::make_shared<unsigned char[]>(digits * BITS_PER_DIGIT / BITS_PER_BYTE);
    unsigned length = 0;
    ByteGatherer gatherer;
    for (const char digit : std::string_view(text, digits))
        if (const auto byte = gatherer.add(lookup(digit)))
            bytes[length++] = *byte;
    *outLength = length;
    // The result points at the first byte but shares ownership of the whole array, so the array is
    // freed as an array with the last copy.
    return {bytes, bytes.get()};
}

std::string decode_strict(std::string_view text, bool urlsafe)
{
    const auto lookup = urlsafe ? __lookup_urlsafe : __lookup;
    const auto refuse = [](const char* fault) {
        throw plib::error(plib::make_str("base64::decode_strict() %0", fault));
    };

    std::string bytes;
    ByteGatherer gatherer;
    unsigned digits = 0;
    unsigned pads = 0;
    for (const char c : text) {
        if (XML_WHITESPACE.find(c) != std::string_view::npos)
            continue;
        // Tested before the lookup, because the pad is in neither alphabet and would be refused as
        // a character.
        if (c == PAD) {
            ++pads;
        } else if (const int value = lookup(c); value < 0 || pads > 0) {
            refuse(value < 0 ? "character is not valid." : "padding is not at the end.");
        } else if (const auto byte = gatherer.add(value)) {
            bytes += static_cast<char>(*byte);
        }
        // Pads count too, since a whole group is four characters including its padding.
        ++digits;
    }
    if (digits % DIGITS_PER_GROUP != 0)
        refuse("length is not valid.");
    // A group of two digits gives one byte and leaves 4 bits; one of three gives two and leaves 2.
    if (pads > MAX_PADS || gatherer.waitingBits() != BITS_PER_PAD * static_cast<int>(pads))
        refuse("padding is not valid.");
    // Makes the text for given bytes unique: "TR==" would decode to the same "M" as "TQ==", but
    // its last four bits are 0001.
    if (gatherer.anyWaitingBitSet())
        refuse("padding covers bits that are set.");
    return bytes;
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
