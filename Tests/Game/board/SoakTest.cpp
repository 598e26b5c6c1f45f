/*
 * Plays many boards with random presses and frame lengths to find states that no hand-written test
 * thinks of. One test checks invariants of gems, junctions, characters and bridges after every
 * frame on two intact levels. The other damages the text of those levels and demands that it is
 * either refused with an exception or can be played without one. A run is fixed by its seed, which
 * is set before the board is built because setup draws random numbers too.
 */
#include "Game/board/BoardRig.h"

#include "plib/Format.h"
#include "plib/Random.h"
#include "support/LogCapture.h"
#include "support/TestRandom.h"

#include <algorithm>
#include <set>

using namespace testing;

namespace {

/// Every kind of enemy and item, six bridges, a warp pair and a path that wraps.
constexpr std::string_view CROWDED = R"(
    .   +-P>+---+-g-+   +---+-W>+---+   +---+-*-+---+   +---+<G-+---+   .
        |           |   |           |   |           |   |           |
    .   +   +---+   +   +   +-c-+   +   +   +---+   +   +   +---+   +   .
        |   |   |     H     |   |     H     |   |     H     |   |   |
    .   +---+   +-h-+   +-L>+   +   +   +-A>+   +-9-+   +-m-+   +-R>+   .
                                |   |
    +---+-B>+---+-s-+   +---+---+   +---+---+-T>+---+   +---+-D>+---+---+
                      =                               =
    .   +---+---+-i-+   +---+-@-+   .   +-@-+---+---+   +---+---+---+   .
        |                                                           |
    .   +   +---+---+---+<X-+---+---+   +---+-J>+---+---+---+---+   +   .
        |   |                         H                         |   |
    .   +   +---+-u-+---+-F>+---+   +   +   +---+-*-+---+<S-+---+   +   .
        |                       |   |   |   |                       |
    .   +---+---+-g-+---+<C-+---+   +---+   +---+---+---+---+---+---+   .
)";

/// Small enough to be cleared by chance, with two bridges that share a corner.
constexpr std::string_view CRAMPED = R"(
    .   +-P>+   +-g-+-J>+
        |     H         |
    .   +-X>+   +   +---+
                  H
    .   .   .   +   +<B-+
                |       |
    .   .   .   +---+-F>+
)";

// A random index from 0 to limit - 1, since the bound of rand() is included. The limit must not be
// 0, because the subtraction would wrap round to the largest unsigned value.
int below(std::size_t limit)
{
    return static_cast<int>(plib::rand(static_cast<unsigned>(limit) - 1));
}

/// One frame of 1 to 100 ms, now and then after a press.
void playAtRandom(BoardRig& rig)
{
    // A bridge turn comes on average every 8 frames and a reversal every 25.
    if (below(8) == 0)
        rig.board.rotateBridge();
    if (below(25) == 0)
        rig.board.reversePlayer();
    rig.step(1 + below(100));

    // What the play scene asks after every frame.
    rig.board.calcRotationDirection(rig.board.getFocusedBridge());
    for (const CharacterObject& character : rig.board.getCharacters()) {
        if (rig.board.isCharacterRotating(character.id))
            rig.board.makeRotatingCharacterPos(character.id);
    }
}

// Exactly one entry is demanded, so a segment that is missing from the junction fails as well as
// one that was entered twice.
bool endsAt(const PlayBoard& board, const plib::Segment* segment, const Point& point)
{
    return std::ranges::count(board.getJunctions().at(point), segment, &Junctions::Entry::segment) == 1;
}

// The position alone would not do: a closed side of a bridge still contains its points, but it is
// not entered at the junctions. The end that the character is heading for must therefore list its
// segment.
bool isOnAnOpenPath(const PlayBoard& board, const CharacterObject& character)
{
    return character.segment->containsPoint(character.position.x, character.position.y) &&
           endsAt(board, character.segment, PlayBoard::findTargetPoint(character));
}

/// Two segments meet at each corner, and one of them is an open side. No other junction ever changes.
bool isWiredIn(const PlayBoard& board, const BridgeObject& bridge)
{
    const auto open = bridge.openSides();
    return std::ranges::all_of(bridge.corners, [&](const Point& corner) {
        // The comparison with != is an exclusive or: of the two open sides just one may end at a
        // corner. The second of the two entries is then the path that leads up to the bridge.
        return board.getJunctions().at(corner).size() == 2 &&
               endsAt(board, open[0], corner) != endsAt(board, open[1], corner);
    });
}

/// Spoils a byte, drops a line, adds a path or changes a value.
void mutate(std::string& text)
{
    constexpr std::array VALUES{"0",      "1",          "2",           "3",    "-1",    "16",
                                "256",    "517",        "522",         "106",  "32767", "65535",
                                "524304", "2147483647", "-2147483648", "1e99", ""};
    const std::size_t place = below(text.size());
    // On the first line rfind() finds nothing, and npos + 1 wraps round to 0, the start of the
    // text.
    const std::size_t line = text.rfind('\n', place) + 1;
    // If no value follows, npos + 2 wraps round to 1 and the change hits the beginning of the
    // text.
    const std::size_t value = text.find("=\"", place) + 2;
    // Of eight equal chances one spoils a byte, one drops a line, three add a path and three
    // change a value.
    switch (below(8)) {
    case 0:
        // Never writes a zero, which would end the text early when it is parsed as a C string.
        text[place] = static_cast<char>(1 + below(255));
        break;
    case 1:
        // The line break itself stays, so an empty line is left.
        text.erase(line, text.find('\n', line) - line);
        break;
    case 2:
    case 3:
    case 4:
        // A new path anywhere on the grid, which makes forks and overlaps.
        text.insert(line, plib::make_str("<Path pt=\"%0\" ori=\"%1\" type=\"1\" />\n",
                                         below(9) * 65536 + below(17), below(2)));
        break;
    default:
        // Without a closing quote the length becomes huge, and replace() then cuts it down to the
        // rest of the text.
        text.replace(value, text.find('"', value) - value, VALUES[below(VALUES.size())]);
    }
}

} // namespace

TEST(BoardSoak, RandomPlayKeepsTheInvariants)
{
    std::set<std::string> kindsOfEvent;
    for (unsigned seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        test::seedRandom(seed);
        BoardRig rig(seed % 4 == 0 ? CRAMPED : CROWDED);
        // Turning a bridge swaps two sides for two others, so the total number of entries must
        // stay the same throughout play.
        const std::size_t segmentEnds = rig.board.getJunctions().all().size();
        const std::size_t allGems = rig.board.getGems().size();
        // Unprotected, the player does not live to see much.
        if (seed % 3 != 0)
            rig.player().setBuff(BUFF_INVINCIBLE, 1'000'000);

        for (int frame = 0; frame < 4000 && rig.board.isEnabled(); ++frame) {
            const std::size_t gems = rig.board.getGems().size();
            // Seeds 2, 5, 8 and so on renew the magnet in every frame. Seeds divisible by 3 have
            // no protection and are the ones that let the player be caught.
            if (seed % 3 == 2)
                rig.player().setBuff(BUFF_MAGNET, 1000);
            playAtRandom(rig);

            // Gems may vanish but never come back.
            ASSERT_LE(rig.board.getGems().size(), gems);
            ASSERT_EQ(rig.board.getJunctions().all().size(), segmentEnds);
            for (const CharacterObject& character : rig.board.getCharacters())
                ASSERT_TRUE(isOnAnOpenPath(rig.board, character)) << character.type << character.position;
            for (const BridgeObject& bridge : rig.board.getBridges())
                ASSERT_TRUE(isWiredIn(rig.board, bridge)) << bridge.centre;
        }

        // The flag counts as 0 or 1, so the event must come exactly once if the player died and
        // not at all otherwise. The same goes for the clear.
        EXPECT_EQ(rig.count("killed"), rig.board.isDead());
        EXPECT_EQ(rig.count("clear"), rig.board.isCleared());
        // A gem in flight has left the board but is not yet counted as collected. The launches
        // minus the landings are those still under way, and together with the collected ones they
        // make up all that are missing.
        EXPECT_EQ(rig.count("gem") + rig.count("launched 0") - rig.count("landed 0"),
                  allGems - rig.board.getGems().size());
        // Keeps only the first word, so "enter 256 0" and "enter 256 1" are one kind. An event
        // without a space is kept whole.
        for (const std::string& event : rig.events)
            kindsOfEvent.insert(event.substr(0, event.find(' ')));
    }
    // The number is exact and covers all seeds together, so it has to be adapted when a kind of
    // event is added or removed.
    EXPECT_THAT(kindsOfEvent, SizeIs(18)) << "the soak no longer reaches every rule";
}

TEST(BoardSoak, AMutatedFileIsRefusedOrCanBePlayed)
{
    constexpr int FILES = 1500;
    const test::LogCapture quiet;

    int played = 0;
    for (unsigned seed = 0; seed < FILES; ++seed) {
        test::seedRandom(seed);
        std::string text = test::levelFromDrawing(seed % 2 == 0 ? CRAMPED : CROWDED);
        for (int changes = 1 + below(4); changes > 0; --changes)
            mutate(text);

        // Declared outside the try block, so that only reading and setup may throw. An exception
        // during play is a failure, not a refusal.
        std::optional<BoardRig> rig;
        try {
            MapData level;
            level.parse(text.c_str());
            rig.emplace(level);
        } catch (const std::exception&) {
            continue;
        }

        ++played;
        rig->board.ignoreEvents();
        rig->board.onBridgeRouteChanged = [](auto&) {};
        rig->player().setBuff(BUFF_INVISIBLE, 1'000'000);
        // Goes on for all 400 frames even if the level is cleared before, so presses on a finished
        // board are tried too.
        for (int frame = 0; frame < 400; ++frame)
            ASSERT_NO_THROW(playAtRandom(*rig)) << "seed " << seed;
    }
    // More than 150 and fewer than 1350 of the 1500 files must be playable. Otherwise the changes
    // would be too harsh to test play or too mild to test refusal.
    EXPECT_THAT(played, AllOf(Gt(FILES / 10), Lt(FILES * 9 / 10)));
}
