/*
 * Checks which pictures are chosen for a set of path segments: pieces for the corners and middles
 * of the paths, and glows for the cells beside them. The tests build paths from lists of points,
 * turn the results into short strings and compare those. The last one looks at a real board, whose
 * bridges must not be drawn as paths.
 */
#include "Game/board/PathSprites.h"

#include "Game/board/BoardRig.h"
#include "plib/Format.h"

using namespace testing;

namespace {

using Paths = std::deque<plib::Segment>;

// Joins consecutive points, so n points give n - 1 segments and fewer than two give none. A fork
// needs a further segment added by hand.
Paths through(const std::vector<Point>& points)
{
    Paths paths;
    for (std::size_t i = 1; i < points.size(); ++i)
        paths.emplace_back(points[i - 1], points[i]);
    return paths;
}

/// "round3 flipped": the pictures of the glows at a point.
Lines glowsAt(const Paths& paths, const Point& point)
{
    constexpr std::array NAMES{"linear", "round", "frontier", "two", "three", "four"};
    Lines lines;
    for (const GlowSpriteInfo& glow : path_sprites::glows(paths)) {
        if (glow.point == point)
            lines.push_back(plib::make_str("%0%1%2", NAMES.at(glow.kind), glow.direction(),
                                           glow.flip() ? " flipped" : ""));
    }
    return lines;
}

// A quarter turn is counterclockwise about the origin: (1, 0) becomes (0, 1), then (-1, 0).
Point turned(Point point, int quarterTurns)
{
    for (int turn = 0; turn < quarterTurns; ++turn)
        point = {-point.y, point.x};
    return point;
}

} // namespace

TEST(PathSprites, PiecesShowEndsCornersAndTheShapesOfTheirSides)
{
    // A hook and a step:   +---+---+
    //                      |       |
    //                      +---+   +---+
    const Paths paths = through({{2, 1}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {4, 1}});
    // Seven points and six segments give thirteen pieces. The first digit of a linear piece is 0
    // for a horizontal and 1 for a vertical one. The other two depend on the neighbouring corners,
    // so both (1.5, 1) and (3.5, 1), which lead from a curved0 to a free end, are linear030.
    EXPECT_THAT(describe(path_sprites::pieces(paths)),
                UnorderedElementsAre("half2 (2, 1)", "curved0 (1, 1)", "curved3 (1, 2)", "linear000 (2, 2)",
                                     "curved2 (3, 2)", "curved0 (3, 1)", "half2 (4, 1)", "linear030 (1.5, 1)",
                                     "linear102 (1, 1.5)", "linear001 (1.5, 2)", "linear003 (2.5, 2)",
                                     "linear111 (3, 1.5)", "linear030 (3.5, 1)"));
}

TEST(PathSprites, APathRunsOffASideEdgeAndAForkHasNoPicture)
{
    Paths paths = through({{0, 4}, {1, 4}, {1, 5}});
    paths.emplace_back(Point(1, 3), Point(1, 4));

    // Three segments meet at (1, 4), so that point has no piece at all. The end at (0, 4) is
    // straight instead of a half because it lies on the side edge, where the path goes on.
    EXPECT_THAT(describe(path_sprites::pieces(paths)),
                UnorderedElementsAre("linear000 (0, 4)", "half3 (1, 5)", "half1 (1, 3)", "linear000 (0.5, 4)",
                                     "linear100 (1, 4.5)", "linear100 (1, 3.5)"));
    EXPECT_THAT(glowsAt(paths, {0, 4.5}), ElementsAre("linear1"));
    EXPECT_THAT(glowsAt(paths, {-0.5, 4}), IsEmpty());
    EXPECT_THAT(glowsAt(paths, {1.5, 4}), IsEmpty());
}

TEST(PathSprites, GlowsTurnWithThePaths)
{
    struct Expected {
        Point place;
        const char* pattern;
        int direction;
    };
    // A U that is open to the right, with a longer upper arm.
    const std::vector<Point> shape{{1, 0}, {0, 0}, {0, 1}, {1, 1}, {2, 1}};
    const Expected glows[] = {
        {{1.5, 0}, "frontier%0", 0},      {{1, -0.5}, "round%0", 3},         {{-0.5, 0}, "round%0", 2},
        {{2, 1.5}, "round%0 flipped", 1}, {{0, -0.5}, "round%0 flipped", 3}, {{1, 1.5}, "linear%0", 1},
        {{0.5, 0.5}, "three%0", 0},
    };

    // Far enough from the side edge at x = 0, where ends get other pictures, for every turned copy
    // of the shape.
    const Point centre(8, 4);
    for (int turns = 0; turns < 4; ++turns) {
        std::vector<Point> points;
        for (const Point& point : shape)
            points.push_back(centre + turned(point, turns));
        for (const Expected& glow : glows) {
            // Place and direction turn together. The round glow at (1, -0.5) with direction 3 is
            // found after one turn at (8.5, 5) with direction (3 + 1) % 4 = 0.
            EXPECT_THAT(glowsAt(through(points), centre + turned(glow.place, turns)),
                        ElementsAre(plib::make_str(glow.pattern, (glow.direction + turns) % 4)))
                << glow.place << " turned " << turns;
        }
    }
}

TEST(PathSprites, ACellIsLitFromTheSidesThatCarryAPath)
{
    const plib::Segment right(Point(6, 5), Point(6, 6)), top(Point(5, 6), Point(6, 6)),
        left(Point(5, 5), Point(5, 6)), bottom(Point(5, 5), Point(6, 5));
    // The cell is the unit square around (5.5, 5.5). Opposite sides light it with two separate
    // linear glows, while neighbouring sides share one "two" glow. The strings are compared
    // exactly, so the top side alone must give -1, although next to the bottom side it gives 3.
    const std::pair<Paths, Lines> cases[] = {
        {{left}, {"linear0"}},
        {{bottom}, {"linear1"}},
        {{right}, {"linear2"}},
        {{top}, {"linear-1"}},
        {{top, bottom}, {"linear1", "linear3"}},
        {{left, right}, {"linear0", "linear2"}},
        {{left, bottom}, {"two0"}},
        {{right, bottom}, {"two1"}},
        {{right, top}, {"two2"}},
        {{left, top}, {"two3"}},
        {{right, top, left, bottom}, {"four0"}},
    };
    for (const auto& [paths, glows] : cases)
        EXPECT_EQ(glowsAt(paths, {5.5, 5.5}), glows);
}

TEST(PathSprites, ABridgeIsNotDrawnAsAPath)
{
    const BoardRig rig(TWO_RINGS);
    // The path ends in a half at the bridge corner (4, 8), since the bridge's own side at (4, 7.5)
    // does not count as a continuation.
    EXPECT_THAT(describe(rig.board.getPathPoints()),
                AllOf(Contains("half2 (4, 8)"), Not(Contains(EndsWith("(4, 7.5)")))));
    EXPECT_THAT(rig.board.getGlowPoints(),
                AllOf(Contains(Field(&GlowSpriteInfo::point, Point(3.5, 7.5))),
                      Not(Contains(Field(&GlowSpriteInfo::point, Point(4.5, 7.5))))));
}
