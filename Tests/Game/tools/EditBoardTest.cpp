#include "Game/board/MapData.h"
#include "Game/tools/LevelDrawing.h"
#include "support/Text.h"
#include "support/Throws.h"

using sxlib::Orientation;
using sxlib::QuadDirection;
using test::linesOf;
using testing::HasSubstr;
using P = EditBoard::Point;

namespace {

constexpr int NO_KEY = EditBoard::NO_KEY;

/// Two rings with a bridge at (3.5, 6.5) between them.
constexpr const char* TWO_RINGS = R"(# Two rings
star 1: 12
.   +-P>+-1-+   +-*-+---+
    |       |   |       |
.   +   .   +   +   .   +
    |         H         Wv
.   +   .   +   +   .   +
    |       |   |       *
.   +---+---+   +---+---+
)";

EditBoard twoRings()
{
    return readLevelDrawing("rings", TWO_RINGS, 4);
}

std::string built(const EditBoard& board)
{
    std::string text;
    board.build(text);
    return text;
}

void focus(EditBoard& board, EditBoard::Layer layer, const P& point)
{
    board.setFocusedLayer(layer);
    ASSERT_NE(board.pickObject(point), NO_KEY);
}

void remove(EditBoard& board, EditBoard::Layer layer, const P& point)
{
    focus(board, layer, point);
    board.removeFocusedObject();
}

/// Loads a level file's text, and returns the first letter of each callback in the order called.
std::string load(EditBoard& board, const std::string& text)
{
    std::string calls;
    board.onPathLoaded = [&](int) { calls += 'p'; };
    board.onBridgeLoaded = [&](int) { calls += 'b'; };
    board.onItemLoaded = [&](int) { calls += 'i'; };
    board.onCharacterLoaded = [&](int) { calls += 'c'; };
    MapData map;
    map.parse(text.c_str());
    board.load(&map);
    return calls;
}

} // namespace

TEST(EditBoard, SnapsAndAddsOnlyOncePerPlaceInsideThePlacementArea)
{
    EditBoard board;
    EXPECT_EQ(board.addPath({0.5f, 1.1f}), 1);
    for (const P& refused : {P(0.6f, 0.9f), P(0.5f, 0.2f), P(5, 0.5f), P(5, 8.5f), P(0, 4.5f), P(17, 4.5f)})
        EXPECT_EQ(board.addPath(refused), NO_KEY);
    EXPECT_EQ(board.addPath({5.1f, 1.4f}), 2);
    EXPECT_EQ(board.addItem({5, 1.5f}, ITEM_STAR, 0), 3);

    EXPECT_EQ(board.getBridge(board.addBridge({7.9f, 3.1f}, Orientation::Vertical)).pos, P(7.5f, 3.5f));
    EXPECT_EQ(EditBoard::toMiniPoint({0.5f, 1}), plib::MiniPoint(0, 7));
    EXPECT_EQ(EditBoard::toMiniPoint({5, 1.5f}), plib::MiniPoint(4, 7));
}

TEST(EditBoard, KeepsPathsAndBridgesOutOfEachOthersWay)
{
    EditBoard board;
    board.addBridge({5.5f, 4.5f}, Orientation::Horizontal);
    board.addPath({10, 4.5f});
    board.addPath({12.5f, 5});

    const std::tuple<EditBoard::Layer, P, EditBoard::Placement> cases[] = {
        {EditBoard::LAYER_PATHS, {5.5f, 5}, EditBoard::BLOCKED},
        {EditBoard::LAYER_PATHS, {5.5f, 4}, EditBoard::BLOCKED},
        {EditBoard::LAYER_PATHS, {5, 4.5f}, EditBoard::PLACEABLE},
        {EditBoard::LAYER_PATHS, {10, 4.5f}, EditBoard::BLOCKED},
        {EditBoard::LAYER_PATHS, {3.5f, 9}, EditBoard::OUTSIDE},
        {EditBoard::LAYER_BRIDGES, {6.5f, 5.5f}, EditBoard::BLOCKED},
        {EditBoard::LAYER_BRIDGES, {7.5f, 4.5f}, EditBoard::PLACEABLE},
        {EditBoard::LAYER_BRIDGES, {10.5f, 4.5f}, EditBoard::PLACEABLE},
        {EditBoard::LAYER_BRIDGES, {12.5f, 4.5f}, EditBoard::BLOCKED},
        {EditBoard::LAYER_BRIDGES, {0.5f, 4.5f}, EditBoard::BLOCKED},
        {EditBoard::LAYER_BRIDGES, {16.5f, 4.5f}, EditBoard::BLOCKED},
        {EditBoard::LAYER_ITEMS, {5.5f, 5}, EditBoard::PLACEABLE},
    };
    for (const auto& [layer, point, expected] : cases) {
        board.setFocusedLayer(layer);
        EXPECT_EQ(board.checkPlaceable(point), expected) << layer << " at " << point.x << ", " << point.y;
    }
}

TEST(EditBoard, MovesAndTurnsABridgeAsItLies)
{
    EditBoard board;
    const int key = board.addBridge({5.5f, 4.5f}, Orientation::Vertical);
    board.addPath({6.5f, 5});
    board.addPath({10, 4.5f});
    focus(board, EditBoard::LAYER_BRIDGES, {5.2f, 4.8f});

    EXPECT_FALSE(board.placeFocusedObject({5.5f, 4.5f}));
    EXPECT_FALSE(board.placeFocusedObject({10.5f, 4.5f}));
    EXPECT_TRUE(board.checkRotateable());
    EXPECT_TRUE(board.placeFocusedObject({6.5f, 4.5f}));
    EXPECT_FALSE(board.checkRotateable());

    EXPECT_EQ(board.pickObject({5.5f, 4.5f}), NO_KEY);
    EXPECT_EQ(board.getFocusedPosition(), P(6.5f, 4.5f));
    board.rotateFocusedObject();
    EXPECT_EQ(board.getBridge(key).orientation, Orientation::Horizontal);
}

TEST(EditBoard, AMovedCharacterFacesAlongItsNewEdge)
{
    EditBoard board;
    board.addCharacter({5.5f, 4}, CHAR_WALKER, 2, QuadDirection::Left);
    focus(board, EditBoard::LAYER_CHARACTERS, {5.5f, 4});
    ASSERT_TRUE(board.placeFocusedObject({5, 4.5f}));
    EXPECT_THAT(built(board), HasSubstr(R"(pt="262148" ori="1" type="512" dir="2" lev="2")"));
    board.rotateFocusedObject();
    EXPECT_THAT(built(board), HasSubstr(R"(dir="3")"));
}

TEST(EditBoard, RefusesFocusedOperationsWithoutTheirObject)
{
    EditBoard board = twoRings();
    board.setFocusedLayer(EditBoard::LAYER_BRIDGES);
    EXPECT_ERROR(board.placeFocusedObject({}), "EditBoard::placeFocusedObject() key is invalid!");
    EXPECT_ERROR(board.checkRotateable(), "EditBoard::checkRotateable() bridge is not focused.");

    remove(board, EditBoard::LAYER_BRIDGES, {3.5f, 6.5f});
    EXPECT_ERROR(board.rotateFocusedObject(), "EditBoard::rotateFocusedObject() Failed to find key.");
    EXPECT_ERROR(board.removeFocusedObject(), "EditBoard::removeFocusedObject() Failed to find key.");

    focus(board, EditBoard::LAYER_PATHS, {1.5f, 8});
    EXPECT_ERROR(board.setFocusedLayer(4), "Layer index is not valid!");
    EXPECT_ERROR(board.rotateFocusedObject(), "EditBoard::rotateFocusedObject() not supported to path!");
}

TEST(EditBoard, SaysWhatKeepsALayoutFromBeingALevel)
{
    const auto addLine = [](EditBoard& board, int length) {
        for (int x = 0; x < length; ++x)
            board.addPath({static_cast<float>(x) + 0.5f, 2});
    };
    // Comes in from one border, turns about and leaves there again.
    const auto addHairpin = [](EditBoard& board, float outerX, float innerX) {
        for (const P& edge : {P(outerX, 1), P(innerX, 1.5f), P(outerX, 2)})
            board.addPath(edge);
    };

    const std::pair<std::function<void(EditBoard&)>, EditBoard::Validity> cases[] = {
        {[](EditBoard&) {}, EditBoard::PLAYABLE},
        {[&](EditBoard& b) { addLine(b, 17); }, EditBoard::PLAYABLE},
        {[&](EditBoard& b) { addLine(b, 16); }, EditBoard::PATHS_NOT_CLOSED},
        {[&](EditBoard& b) { addHairpin(b, 0.5f, 1); }, EditBoard::PATHS_NOT_CLOSED},
        {[&](EditBoard& b) { addHairpin(b, 16.5f, 16); }, EditBoard::PATHS_NOT_CLOSED},
        {[](EditBoard& b) {
             b.addPath({3.5f, 8});
         },
         EditBoard::PATHS_NOT_CLOSED},
        {[](EditBoard& b) {
             b.addCharacter({3, 6.5f}, CHAR_WALKER, 0);
         },
         EditBoard::PLAYABLE},
        {[](EditBoard& b) {
             b.addCharacter({3.5f, 7}, CHAR_WALKER, 0);
         },
         EditBoard::CHARACTER_OFF_PATH},
        {[](EditBoard& b) {
             b.addItem({3, 6.5f}, ITEM_STAR, 0);
         },
         EditBoard::ITEM_OFF_PATH},
        {[](EditBoard& b) { b = EditBoard(); }, EditBoard::NO_BRIDGE},
        {[](EditBoard& b) {
             b.addCharacter({1, 6.5f}, CHAR_PLAYER, 0);
         },
         EditBoard::NOT_ONE_PLAYER},
        {[](EditBoard& b) {
             remove(b, EditBoard::LAYER_CHARACTERS, {1.5f, 8});
         },
         EditBoard::NOT_ONE_PLAYER},
        {[](EditBoard& b) {
             b.addItem({1, 6.5f}, ITEM_STAR, 0);
         },
         EditBoard::NOT_THREE_STARS},
        {[](EditBoard& b) {
             remove(b, EditBoard::LAYER_CHARACTERS, {6, 6.5f});
         },
         EditBoard::NO_ENEMY},
    };
    for (const auto& row : cases) {
        EditBoard board = twoRings();
        row.first(board);
        EXPECT_EQ(board.checkValidity(), row.second) << "case " << &row - cases;
    }
}

TEST(EditBoard, WritesTheLevelFilesExactLines)
{
    EditBoard board;
    board.addBridge({5.5f, 4.5f}, Orientation::Horizontal);
    board.addPath({5, 4.5f});
    board.addItem({5, 4.5f}, ITEM_STAR, 7);
    board.addCharacter({5.5f, 4}, CHAR_PLAYER, 0, QuadDirection::Left);

    std::string text = "before";
    board.build(text);
    EXPECT_EQ(text, R"(before<MapData rows="9" cols="17" version="5">
  <Path pt="196613" ori="0" type="2" />
  <Path pt="262149" ori="0" type="2" />
  <Path pt="262148" ori="1" type="1" />
  <Item pt="262148" ori="1" type="1" dur="7" />
  <Character pt="262149" ori="0" type="256" dir="0" lev="0" />
</MapData>)");
}

TEST(EditBoard, LoadsWhatItBuilt)
{
    EditBoard original = twoRings();
    original.addBridge({10.5f, 2.5f}, Orientation::Horizontal);

    EditBoard loaded;
    EXPECT_EQ(load(loaded, built(original)), std::string(18, 'p') + "bbcciii");
    EXPECT_EQ(linesOf(built(loaded)), linesOf(built(original)));
}

TEST(EditBoard, LoadsRunesAsStarsAndRefusesWarps)
{
    const std::string head = R"(<MapData rows="9" cols="17" version="5">)";
    EditBoard board;
    load(board, head + R"(<Item pt="65537" ori="0" type="106" dur="3"/></MapData>)");
    EXPECT_THAT(built(board), HasSubstr(R"(type="1" dur="3")"));
    EXPECT_ERROR(load(board, head + R"(<Path pt="65537" ori="0" type="3" warp="1"/></MapData>)"),
                 "EditBoard::load() Warp is not implemented yet");
}

TEST(LevelDrawing, GivesStarsTheirTimeAndEnemiesThePlanetsLook)
{
    const std::string text = built(twoRings());
    EXPECT_THAT(text, HasSubstr(R"(<Item pt="2" ori="0" type="1" dur="12" />)"));
    EXPECT_THAT(text, HasSubstr(R"(<Character pt="1" ori="0" type="256" dir="1" lev="0" />)"));
    EXPECT_THAT(text, HasSubstr(R"(<Character pt="131077" ori="1" type="512" dir="3" lev="4" />)"));
}

TEST(LevelDrawing, PointsAtTheFault)
{
    struct Case {
        std::string from;
        const char* to;
        const char* message;
    };
    const Case cases[] = {
        {"star 1: 12", "star one", "rings:2:1: expected a comment"},
        {"-1-", "-2-", "rings:3:11: not a path"},
        {"-P>", "-P-", "rings:3:7: a character needs one arrow"},
        {"Wv", " |", "rings:6:26: this mark is out of place"},
        {"  H", "| H", "rings:6:13: a path lies on the side of a bridge"},
        {"-*-", "   ", "rings:3:17: a dead end"},
        {"+   +-*", "+---+-*", "rings:3:13: paths branch here"},
        {"+   +   .   +\n    |         H", "+   +---.   +\n    |         H", "rings:5:17: a bridge's corner"},
        {"    |         H", "|   |         H", "rings:6:1: a path cannot be placed here"},
        {".   +-P>", "+---+-P>", "rings:3:1: a path leaves here"},
    };
    for (const Case& row : cases)
        EXPECT_ERROR(readLevelDrawing("rings", test::replaced(TWO_RINGS, row.from, row.to), 0), row.message);
}
