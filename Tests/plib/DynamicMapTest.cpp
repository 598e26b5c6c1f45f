#include "plib/DynamicMap.h"
#include "plib/Random.h"
#include "plib/Xml.h"
#include "support/LogCapture.h"
#include "support/Throws.h"

#include <clocale>
#include <cstdlib>
#include <limits>
#include <tuple>

using namespace plib;

namespace {

DynamicMap<std::string> everyType()
{
    DynamicMap<std::string> map;
    map.insert("b", true);
    map.insert("i", -7);
    map.insert("l", 1LL << 40);
    map.insert("f", 0.1234567f);
    map.insert("d", 2.5);
    map.insert("s", " a &amp; b ");
    return map;
}

std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

} // namespace

TEST(NameHash, GivesTheKeysOfStoredFiles)
{
    static_assert(nameHash("volume_bgm") == 84357380);
    EXPECT_EQ(nameHash("double"), 1883331696);
    EXPECT_EQ(nameHash("é"), 305397947);
    EXPECT_EQ(_internal::hashcompute_c("abc", 4, 0), 0x00636261u);
    EXPECT_EQ(_internal::hashcompute_r("abc", 1), 0x00636200u);
}

TEST(Dynamic, IsReadOnlyAsItsOwnTypeAndCopiesDeeply)
{
    const Dynamic value(5);
    const Dynamic copy = value;
    value.cast<int>() = 6;
    EXPECT_EQ(value.toString<int>(), "6");
    EXPECT_EQ(copy.cast<int>(), 5);
    EXPECT_ERROR(value.cast<long long>(), "Dynamic::cast() Trying to cast wrong type.");
    EXPECT_EQ(Dynamic("true").getType(), DynamicType::String);
}

TEST(Dynamic, ParsesTheLeadingNumber)
{
    const std::pair<const char*, int> cases[] = {{"12abc", 12}, {"  7", 7}, {"+3", 3}, {"0x10", 0}, {"x", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Dynamic::parse<int>(text), number) << text;
    EXPECT_EQ(Dynamic::parse<float>("1e3"), 1000);
    for (const char* text : {"True", " true", ""})
        EXPECT_ERROR(Dynamic::parse<bool>(text), "DynamicParser::invoke() input is not valid.");
}

TEST(DynamicMap, WritesExactBytes)
{
    DynamicMap<int> map;
    EXPECT_EQ(map.serialize(), "<DynamicMap>\n</DynamicMap>");
    map.insert(-84357380, 1.0f);
    EXPECT_ERROR(map.insert(-84357380, 2.0f), "DynamicMap::insert() Key already exists!");
    EXPECT_EQ(map.serialize(),
              "<DynamicMap>\n  <Dynamic key=\"-84357380\" type=\"float\">1.000000</Dynamic>\n</DynamicMap>");
}

TEST(DynamicMap, ReadsBackEveryType)
{
    DynamicMap<std::string> map;
    map.insert("stale", 1);
    map.deserialize(everyType().serialize().c_str());

    EXPECT_THROW(map.at("stale"), std::out_of_range);
    EXPECT_TRUE(map.at("b").cast<bool>());
    EXPECT_EQ(map.at("i").cast<int>(), -7);
    EXPECT_EQ(map.at("l").cast<long long>(), 1LL << 40);
    EXPECT_EQ(map.at("f").cast<float>(), 0.123457f);
    EXPECT_EQ(map.at("d").cast<double>(), 2.5);
    EXPECT_EQ(map.at("s").cast<std::string>(), " a & b ");
}

TEST(DynamicMap, KeepsTheDecimalPointUnderAGermanLocale)
{
    setenv("LOCPATH", TEST_LOCALE_FOLDER, 1);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE"));
    DynamicMap<std::string> map;
    const std::string text = everyType().serialize();
    map.deserialize(text.c_str());
    std::setlocale(LC_NUMERIC, "C");

    EXPECT_THAT(text, testing::HasSubstr(">2.500000<"));
    EXPECT_EQ(map.at("d").cast<double>(), 2.5);
    EXPECT_EQ(map.at("f").cast<float>(), 0.123457f);
}

TEST(DynamicMap, TellsANumberByItsDecimalPointUnderAGermanLocale)
{
    setenv("LOCPATH", TEST_LOCALE_FOLDER, 1);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "de_DE"));
    DynamicMap<int> map;
    map.deserialize("<r><Dynamic key='1' type='float'>.5</Dynamic></r>");
    const auto comma = [] {
        DynamicMap<int>().deserialize("<r><Dynamic key='1' type='float'>,5</Dynamic></r>");
    };
    std::setlocale(LC_NUMERIC, "C");

    EXPECT_EQ(map.at(1).cast<float>(), 0.5f);
    EXPECT_ERROR(comma(), "number is not valid");
}

TEST(DynamicMap, TakesAnIntegerOnlyWhereItFitsItsType)
{
    const auto entry = [](const char* type, const char* value) {
        return make_str("<r><Dynamic key='1' type='%0'>%1</Dynamic></r>", type, value);
    };
    const std::tuple<const char*, const char*, long long> sound[] = {
        {"int32", "2147483647", 2147483647},
        {"int32", "-2147483648", -2147483648LL},
        {"int32", " 7abc", 7},
        {"int32", "1e3", 1},
        {"int64", "-9223372036854775808", std::numeric_limits<long long>::min()},
    };
    for (const auto& [type, value, number] : sound) {
        DynamicMap<int> map;
        map.deserialize(entry(type, value).c_str());
        const Dynamic& read = map.at(1);
        EXPECT_EQ(read.getType() == DynamicType::Int32 ? read.cast<int>() : read.cast<long long>(), number)
            << value;
    }

    const std::pair<const char*, const char*> wrong[] = {
        {"int32", "4294967299"},
        {"int32", "2147483648"},
        {"int32", "-2147483649"},
        {"int64", "99999999999999999999999"},
        {"int64", "9223372036854775808"},
        {"int32", "nan"},
        {"int32", "inf"},
        {"int64", "-infinity"},
        {"int64", " "},
    };
    for (const auto& [type, value] : wrong)
        EXPECT_ERROR(DynamicMap<int>().deserialize(entry(type, value).c_str()), "number is not valid")
            << value;
    EXPECT_ERROR(DynamicMap<int>().deserialize("<r><Dynamic key='4294967299' type='string'/></r>"),
                 "number is not valid");
}

TEST(DynamicMap, ReadsAnyRootAndAllSiblingsOfTheFirstEntry)
{
    DynamicMap<long long> map;
    map.deserialize("junk <r><skipped/><!-- note --><Dynamic key='5000000000' type='string'/>"
                    "<other key='2' type='int32'>9</other></r> <junk");
    EXPECT_EQ(map.size(), 2u);
    EXPECT_EQ(map.at(5000000000).cast<std::string>(), "");
    EXPECT_EQ(map.at(2).cast<int>(), 9);
}

TEST(DynamicMap, ReadsTheRootOfASoundDocumentWhateverStandsAroundIt)
{
    const std::string root = "<DynamicMap>\n  <Dynamic key=\"7\" type=\"int32\">3</Dynamic>\n</DynamicMap>";
    const std::pair<std::string, std::string> sound[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", ""},
        {"\xef\xbb\xbf<?xml version='1.0' standalone='yes' ?>\r\n", "\r\n"},
        {"<!-- Tidied by hand: <DynamicMap> stays as it is. -->\n", ""},
        {"<?xml version=\"1.0\"?>\n<!-- one -->\n<?xml-stylesheet href=\"a>b.xsl\"?><!---->\n", ""},
        {"<!DOCTYPE DynamicMap [ <!ELEMENT Dynamic (#PCDATA)> <!-- > --> ]>\n", ""},
        {"", "\n<!-- end -->\n<?done?>\n"},
    };
    for (const auto& [before, after] : sound) {
        DynamicMap<int> map;
        map.deserialize((before + root + after).c_str());
        EXPECT_EQ(map.size(), 1u) << before << after;
        EXPECT_EQ(map.at(7).cast<int>(), 3) << before << after;
    }

    const test::LogCapture quiet;
    for (const char* alone : {"<?xml version=\"1.0\"?>\n", "<!-- no map -->", " <?pi?> "})
        EXPECT_ERROR(make_xmlbuf(alone), "element is not found") << alone;
    // What never closes hides the root.
    for (const char* before : {"<?xml version=\"1.0\" ", "<!-- unclosed ", "<!DOCTYPE DynamicMap [ "})
        EXPECT_ERROR(DynamicMap<int>().deserialize((before + root).c_str()), "element is not found")
            << before;
}

TEST(DynamicMap, NamesWhatIsWrongWithAText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", "element is not found"},
        {"<r><Dynamic", "element is not closed"},
        {"<r><Dynamic key='1'/></r>", "__parseType() input is null!"},
        {"<r><Dynamic key='1' type='Int32'/></r>", "__parseType() input is not valid!"},
        {"<r><Dynamic type='int32'>1</Dynamic></r>", "key is not found"},
        {"<r><Dynamic key='1' type='float'>loud</Dynamic></r>", "number is not valid"},
        {"<r><Dynamic key='1' type='string'/><Dynamic key='1' type='string'/></r>", "Key already exists!"},
    };
    for (const auto& row : cases)
        EXPECT_ERROR(DynamicMap<int>().deserialize(row.first), row.second);
}

TEST(DynamicMap, SurvivesTruncatedAndGarbledTexts)
{
    const test::LogCapture quiet;
    const std::string whole = everyType().serialize();
    DynamicMap<std::string> map;
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(map.deserialize(whole.substr(0, length).c_str()), error) << length;

    const std::string_view noise = "<>/!?&#;\"'= x";
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string garbled = whole;
        for (int i = 0; i < 3; ++i)
            garbled[plib::rand(whole.size() - 1)] = noise[plib::rand(noise.size() - 1)];
        try {
            map.deserialize(garbled.c_str());
        } catch (const std::exception&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
}

TEST(Xml, RefusesDeepNestingHoweverItIsHidden)
{
    constexpr int DEEP = 100000;
    EXPECT_ERROR(make_xmlbuf((repeated("<a>", DEEP) + repeated("</a>", DEEP)).c_str()), "nested too deep");

    for (const char* level : {"<a b='/>'>", "<a b=\"</\">", "<a><!-- </a> -->", "<a><![CDATA[</a>]]>",
                              "<a='>", "<a><?p </a> ?>", "<a><!DOCTYPE [> </a> ]>"}) {
        EXPECT_TRUE(is_xml_too_deep(repeated(level, DEEP))) << level;
        EXPECT_FALSE(is_xml_too_deep(repeated(level + std::string("</a><b/>"), 1000))) << level;
    }
}
