/*
 * Checks the reading of level files: MapData::parse() turns XML text into size, path, item and
 * character tables, split by orientation and keyed by cell. One test parses a good file after
 * another one and compares the tables with hand-worked entries. The other feeds faulty texts and
 * compares the messages of the exceptions that parse() throws.
 */
#include "Game/board/MapData.h"

#include "plib/Error.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <rapidxml/rapidxml.hpp>

using plib::MiniPoint;
using sxlib::QuadDirection;
using namespace testing;

TEST(MapData, FilesEachEntryByCellAndOrientation)
{
    MapData level;
    // The object is used twice to show that a second parse() replaces the first: the path at pt 7
    // and the 3 by 3 size must not survive.
    level.parse(R"(<MapData rows="3" cols="3" version="5"><Path pt="7" ori="0" type="1" /></MapData>)");
    // A pt holds the row above the low 16 bits and the column in them, so 524304 = 8 * 65536 + 16
    // is cell (16, 8). Of the two horizontal paths there the first, the bridge, is kept.
    // Orientation 7 files as vertical, just as 1 does. A missing warp reads as -1 and a missing
    // lev as 0, and the Comment is skipped although its pt is no number.
    level.parse(R"(<Level rows="9" cols="17" version="4">
        <Item pt="3" ori="1" type="106" dur="-2" />
        <Path pt="524304" ori="0" type="2" />
        <Path pt="524304" ori="0" type="1" />
        <Path pt="524304" ori="7" type="3" warp="12" />
        <Character pt="0" ori="0" type="256" dir="0" />
        <Character pt="1" ori="1" type="999" dir="1" lev="4" />
        <Character pt="2" ori="1" type="512" dir="2" />
        <Character pt="3" ori="1" type="512" dir="3" />
        <Comment pt="none" />
    </Level>)");

    EXPECT_EQ(level.getRows(), 9);
    EXPECT_EQ(level.getCols(), 17);
    EXPECT_THAT(level.getPathH(), ElementsAre(Pair(MiniPoint(16, 8), FieldsAre(PATH_BRIDGE, -1))));
    EXPECT_THAT(level.getPathV(), ElementsAre(Pair(MiniPoint(16, 8), FieldsAre(PATH_WARP, 12))));
    EXPECT_THAT(level.getItemH(), IsEmpty());
    EXPECT_THAT(level.getItemV(), ElementsAre(Pair(MiniPoint(3, 0), FieldsAre(ITEM_MAGNET, -2))));
    EXPECT_THAT(level.getCharH(), ElementsAre(Pair(MiniPoint(0, 0), FieldsAre(256, QuadDirection::Left, 0))));
    EXPECT_THAT(level.getCharV(),
                UnorderedElementsAre(Pair(MiniPoint(1, 0), FieldsAre(999, QuadDirection::Right, 4)),
                                     Pair(MiniPoint(2, 0), FieldsAre(512, QuadDirection::Up, 0)),
                                     Pair(MiniPoint(3, 0), FieldsAre(512, QuadDirection::Down, 0))));
}

TEST(MapData, SaysWhatIsWrongWithAFile)
{
    // Wraps one entry in a valid root element, so that the entry alone can cause the error.
    const auto holding = [](const std::string& entry) {
        return R"(<M rows="9" cols="17" version="5">)" + entry + "</M>";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"", "root element is missing"},
        {"no XML at all", "root element is missing"},
        {R"(<M rows="9" cols="17" version="3" />)", "version is not matches."},
        {R"(<M rows="9" cols="17" />)", "M::version attribute is missing"},
        {R"(<M rows="9" version="5" />)", "M::cols attribute is missing"},
        {R"(<M rows="0" cols="17" version="5" />)", "M::rows attribute is not between"},
        {R"(<M rows="9" cols="32768" version="5" />)", "M::cols attribute is not between"},
        {holding(R"(<Path ori="0" type="1" />)"), "Path::pt attribute is missing"},
        {holding(R"(<Item pt="0" ori="0" type="1" />)"), "Item::dur attribute is missing"},
        {holding(R"(<Character pt="0" ori="0" type="256" dir="4" />)"),
         "Character::dir attribute is not valid."},
        {holding(R"(<Character pt="0" ori="0" type="256" dir="-1" />)"),
         "Character::dir attribute is not valid."},
    };

    const test::LogCapture quiet;
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&text = text] { MapData().parse(text.c_str()); },
                    ThrowsMessage<plib::error>(StartsWith("MapData::parse() " + message)));
    }
    // An unquoted value fails inside the XML parser, whose own exception reaches the caller
    // instead of a plib::error.
    EXPECT_THROW(MapData().parse(holding("<Path pt=0 />").c_str()), rapidxml::parse_error);
}
