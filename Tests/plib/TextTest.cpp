/*
 * Covers the text helpers: the error type that logs itself, the formatter with numbered
 * placeholders, and the conversions between encodings and XML entities. Bad input must throw
 * rather than yield partial text.
 */
#include "plib/Encode.h"
#include "plib/Format.h"
#include "support/LogCapture.h"
#include "support/Throws.h"

#include <climits>

using namespace plib;

TEST(Error, LogsItsMessageWhenCreated)
{
    const test::LogCapture log;
    // Logged by the constructor alone, without a throw. The text is no pattern, or its "% " would
    // be refused.
    const error unthrown("100% wrong");
    EXPECT_THAT(log.lines(), testing::ElementsAre("An error thrown:\n  100% wrong"));
}

TEST(Format, FillsNumberedPlaceholders)
{
    EXPECT_EQ(make_str("%1/%0%0 100%%", "a", std::string("b")), "b/aa 100%");
    // A placeholder is one digit long, so this is argument 1 followed by a 0.
    EXPECT_EQ(make_str("%10", "x", "y"), "y0");
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(make_str("%0", "%0"), "%0");
    EXPECT_EQ(make_str<char>("%0 %1 %4", {INT_MIN, UINT_MAX, 0, 0, -1LL}), "-2147483648 4294967295 -1");
    EXPECT_EQ(make_str(u"星%0", -12), u"星-12");
}

TEST(Format, RefusesBadPatterns)
{
    for (const char* pattern : {"%", "a%", "%a", "% "})
        EXPECT_ERROR(make_str(pattern, 1), "plib::make_str() unknown entity");
    EXPECT_THROW(make_str("%2", 1, 2), std::out_of_range);
}

TEST(Format, WritesFractionsWithSixDecimals)
{
    EXPECT_EQ(make_str(0.1f), "0.100000");
    EXPECT_EQ(make_str(1e6f), "1000000.000000");
    EXPECT_EQ(make_str(2.0 / 3), "0.666667");
    // A sign, 309 digits, the point and 6 decimals make 317.
    EXPECT_THAT(make_str(-1.7e308), testing::AllOf(testing::SizeIs(317), testing::EndsWith(".000000")));
}

TEST(Encode, ConvertsBetweenUtf8AndUtf16)
{
    EXPECT_EQ(encode::conv_u8_to_u16("aé星\U0001F600"), u"aé星\xD83D\xDE00");
    EXPECT_EQ(encode::conv_u16_to_u8(u"aé星\xD83D\xDE00"), "aé星\U0001F600");
    EXPECT_EQ(encode::conv_u8_to_u16(""), u"");
    // The zero byte does not end the text: three units become 1 + 1 + 2 bytes.
    EXPECT_EQ(encode::conv_u16_to_u8(std::u16string_view(u"a\0é", 3)), std::string("a\0é", 4));

    // A byte that starts nothing, a sequence cut off, and one with a wrong second byte.
    for (const char* broken : {"\xff", "a\xc3", "\xc3("})
        EXPECT_THROW(encode::conv_u8_to_u16(broken), std::range_error);
    // A high surrogate at the end, one before an ordinary character, and a low one alone.
    for (const char16_t* broken : {u"a\xD83D", u"\xD83D!", u"\xDE00"})
        EXPECT_THROW(encode::conv_u16_to_u8(broken), std::range_error);
}

TEST(Encode, EscapesAndUnescapesTheFiveEntities)
{
    const char* escaped = "&lt;a b=&quot;&apos;&quot;&gt;&amp;;";
    EXPECT_EQ(encode::encode_xml_entity("<a b=\"'\">&;"), escaped);
    EXPECT_EQ(encode::decode_xml_entity(escaped), "<a b=\"'\">&;");
    EXPECT_EQ(encode::encode_xml_entity(nullptr) + encode::decode_xml_entity(nullptr), "");

    // Unknown names, numeric references and unclosed entities are all refused.
    for (const char* bad : {"&nbsp;", "&#65;", "a&amp", "&"})
        EXPECT_ERROR(encode::decode_xml_entity(bad), "plib::encode::decodeXmlEntity()");
}
