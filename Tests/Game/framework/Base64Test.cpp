/*
 * Checks the two decoders and the encoder against known pairs of text and bytes, in the standard
 * and the URL-safe alphabet. `decode` is lenient and returns what comes before the first character
 * it cannot use. `decode_strict` skips XML whitespace but takes the text whole or throws
 * `plib::error`.
 */
#include "Game/framework/Base64.h"

#include "plib/Error.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

// The length starts at 99 so that a decoder which failed to set it would not pass for one that
// found nothing. Building the string from two pointers keeps zero bytes inside it.
std::string decoded(const char* text, bool urlsafe)
{
    unsigned length = 99;
    const auto bytes = base64::decode(text, &length, urlsafe);
    return {bytes.get(), bytes.get() + length};
}

TEST(Base64, MatchesKnownTextsBothWays)
{
    // The last row needs its explicit length because its bytes end in a zero. Its first three
    // bytes split into the six-bit values 62, 63, 63, 62, the two on which the alphabets differ:
    // `+` and `/` against `-` and `_`. Both alphabets keep the padding.
    const struct {
        std::string bytes;
        const char* standard;
        const char* urlsafe;
    } cases[] = {
        {"", "", ""},
        {"f", "Zg==", "Zg=="},
        {"fo", "Zm8=", "Zm8="},
        {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
        {{"\xfb\xff\xfe\0", 4}, "+//+AA==", "-__-AA=="},
    };
    for (const auto& [bytes, standard, urlsafe] : cases) {
        EXPECT_EQ(base64::encode(bytes.data(), bytes.size(), false), standard);
        EXPECT_EQ(base64::encode(bytes.data(), bytes.size(), true), urlsafe);
        EXPECT_EQ(decoded(standard, false), bytes);
        EXPECT_EQ(decoded(urlsafe, true), bytes);
    }
}

TEST(Base64, DecodingEndsAtTheFirstStranger)
{
    // Each text stops after the group that gives "foo". In the last one a lone character is left
    // over, whose six bits do not fill a byte.
    for (const char* text : {"Zm9v\nYmFy", "Zm9v-mFy", "Zm9v\xc3\xa9", "Zm9vY"})
        EXPECT_EQ(decoded(text, false), "foo") << text;
    EXPECT_EQ(decoded("Zm9v+mFy", true), "foo");
}

TEST(Base64, AWholeTextDecodesAcrossXmlWhitespaceAndOnlyIfItIsSound)
{
    // As `base64` writes it, at 76 columns and with a line break at the end; in a CR LF file; and
    // indented as an XML tool lays out an element's text.
    constexpr std::string_view TOOL_OUTPUT =
        "RXZlcnkgbGV2ZWwgb2YgZXZlcnkgcGxhbmV0LCB3cmFwcGVkIGJ5IHRoZSBiYXNlNjQgdG9vbCBh\n"
        "dCBzZXZlbnR5LXNpeCBjb2x1bW5zLg==\n";
    constexpr std::string_view CR_LF_OUTPUT =
        "RXZlcnkgbGV2ZWwgb2YgZXZlcnkgcGxhbmV0LCB3cmFwcGVkIGJ5IHRoZSBiYXNlNjQgdG9vbCBh\r\n"
        "dCBzZXZlbnR5LXNpeCBjb2x1bW5zLg==\r\n";
    constexpr std::string_view INDENTED_OUTPUT =
        "\n\t\t  RXZlcnkgbGV2ZWwgb2YgZXZlcnkgcGxhbmV0LCB3cmFwcGVkIGJ5IHRoZSBiYXNlNjQgdG9vbCBh\n"
        "\t\t  dCBzZXZlbnR5LXNpeCBjb2x1bW5zLg==\n\t";
    // These are 79 bytes: 57 fill the first line of 76 characters, and the other 22 make the 32
    // characters of the second.
    const std::string toolInput =
        "Every level of every planet, wrapped by the base64 tool at seventy-six columns.";
    // Whitespace may stand anywhere, even within a group or between two padding signs, and a text
    // of nothing else decodes to no bytes.
    const std::pair<std::string_view, std::string> sound[] = {
        {"", ""},
        {"Zg==", "f"},
        {"Zm8=", "fo"},
        {"Zm9vYmFy", "foobar"},
        {TOOL_OUTPUT, toolInput},
        {CR_LF_OUTPUT, toolInput},
        {INDENTED_OUTPUT, toolInput},
        {"\nZm\r9v\n\nYmFy\r\n", "foobar"},
        {"Zm9v YmFy", "foobar"},
        {"Z m\t9 v\tY\r\nm F y", "foobar"},
        {"Zg = =", "f"},
        {" \t\r\n", ""},
    };
    for (const auto& [text, bytes] : sound)
        EXPECT_EQ(base64::decode_strict(text, false), bytes) << text;
    EXPECT_EQ(base64::decode_strict("-__-\nAA==", true), std::string("\xfb\xff\xfe\0", 4));

    const test::LogCapture quiet;
    // The text with a zero byte carries its length, since a view made from the pointer alone would
    // end at the zero and leave a sound "Zm9v". In "Zh==" the `h` is 33, binary 100001, and its
    // low four bits belong to no byte, so they must be zero as in `g`, which is 32. "Zm9=" breaks
    // the same rule in its last two bits.
    const std::string_view broken[] = {
        // Strangers, whitespace other than XML's among them.
        "Zm9v\vYmFy",
        "Zm9v\fYmFy",
        "Zm9v\xc2\xa0YmFy",
        "Zm9v-mFy",
        "Zm9v_mFy",
        "Zm9v\xc3\xa9",
        {"Zm9v\0mFy", 8},
        // Not whole groups.
        "Z",
        "Zg",
        "Zm8",
        "Zm9vY",
        "Zm9vYm\n",
        // Padding out of place, too long, or over bits that are set.
        "=",
        "====",
        "Zg=A",
        "Zg===",
        "A===",
        "Zm9v====",
        "=Zm9",
        "Zg==Zg==",
        "Zg==\nZg==",
        "Zg== Zg==",
        "Zh==",
        "Zm9=",
    };
    for (const std::string_view text : broken)
        EXPECT_THROW(base64::decode_strict(text, false), plib::error) << text;
    EXPECT_THROW(base64::decode_strict("+//+AA==", true), plib::error);
}

} // namespace
