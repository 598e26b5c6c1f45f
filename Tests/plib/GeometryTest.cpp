/*
 * Checks plane geometry against values worked out by hand: points, lines, segments, circles and
 * ray casts. Points compare equal on a grid of 1/10000, and later tests lean on that to absorb
 * float errors in computed crossings. A segment leaves out its own ends, which in turn decides
 * what a ray cast reports. Vertical lines have no finite slope, so several tests give them cases
 * of their own.
 */
#include "plib/Circle.h"
#include "plib/Enumerable.h"
#include "plib/MiniPoint.h"
#include "plib/Rect.h"
#include "plib/Segment.h"
#include "support/Throws.h"

using namespace plib;
using testing::ElementsAre;
using P = Point<float>;

TEST(Geometry, KeysAreStable)
{
    // Each coordinate times 10000 fills one 32-bit half: 15000 * 2^32 + 22500.
    EXPECT_EQ(P(1.5f, 2.25f).hash(), 64424509462500);
    EXPECT_EQ(P(-0.5f, 1).hash(), -21474836470000);
    // Both lines are x = 1, yet direction counts: the upper half is 100000000 going up and its
    // negative going down.
    EXPECT_EQ(Line(P(1, 0), P(1, 1)).hash(), 0x05f5e10000002710);
    EXPECT_EQ(Line(P(1, 1), P(1, 0)).hash(), static_cast<long long>(0xfa0a1f0000002710));
    EXPECT_EQ(Segment(P(2, 3), P(3, 3)).hash(), 721554535728);
    EXPECT_EQ(MiniPoint(0x00030005), MiniPoint(5, 3));
    // The halves are added, not packed, so a negative x borrows from y: 2 * 65536 - 1 = 131071.
    EXPECT_EQ(MiniPoint(-1, 2).hash(), 131071);
}

TEST(Geometry, PointsAreEqualOnAFineGrid)
{
    EXPECT_EQ(P(0.00004f, 0), P());
    EXPECT_NE(P(0.00005f, 0), P());
    EXPECT_EQ(P(2, 0).rotate(std::numbers::pi_v<float> / 2), P(0, 2));
    EXPECT_EQ(P().normalize(), P(1, 0));
    EXPECT_EQ(PolarPoint(2, std::numbers::pi_v<float>).toFloatPoint(), P(-2, 0));
    EXPECT_NEAR(SlopedPoint<45>(P(1, 1)).y, 0, 1e-6);
    EXPECT_EQ(SlopedPoint<45>(P(3, 1)).toFloatPoint(), P(3, 1));
    // The distance is exactly 5, so the radius itself is excluded, while a rectangle includes its
    // far corner.
    EXPECT_FALSE(P().nearby({3, 4}, 5));
    EXPECT_TRUE(Rect<float>(0, 0, 2, 1).contains(2, 1));
}

TEST(Geometry, RoundsAndInterpolates)
{
    // Halves round away from zero. The third argument shifts the steps: 0.25, 0.75 and so on, so
    // 0.3 gives 0.25 and not 0.5.
    const std::pair<float, float> cases[] = {
        {fround(-2.5f), -3},      {fround(0.3f, 0.25f), 0.25f}, {fround(0.3f, 0.5f, 0.25f), 0.25f},
        {intpol(5, 9, -0.1f), 5}, {intpol(5, 9, 1.5f), 9},      {intpolu(0, 1, 0.5f), 0.75f},
        {intpolu(5, 9, -1), 5},   {intpolu(5, 9, 3), 9},        {intpold(0, 1, 0.5f), 0.25f},
        {intpold(5, 9, -1), 5},   {intpold(5, 9, 3), 9},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_FLOAT_EQ(actual, expected);
}

TEST(Line, MovesByATrueShiftAtEverySlope)
{
    const P offset(2, -5);
    // The slopes are 0, infinite, 1, 3 and -1.
    for (const P& far : {P(4, 1), P(1, 4), P(2, 2), P(2, 4), P(3, -1)}) {
        const auto [first, second] = Segment({1, 1}, far).move(offset).getVertices();
        EXPECT_THAT((std::vector{first, second}),
                    testing::UnorderedElementsAre(P(1, 1) + offset, far + offset));
    }
}

TEST(Line, CrossesAndMeasuresAlsoWhenVertical)
{
    const Line vertical(P(2, 0), P(2, 1));
    const Line rising(P(0, 0), P(1, 1));
    EXPECT_EQ(vertical.getIntersectsPoint(rising), P(2, 2));
    EXPECT_EQ(rising.getIntersectsPoint(vertical), P(2, 2));
    EXPECT_EQ(rising.getIntersectsPoint(Line(-1, 6)), P(3, 3));
    // The second line runs downwards, and still counts as parallel to the upward one.
    EXPECT_ERROR(vertical.getIntersectsPoint(Line(P(3, 1), P(3, 0))), "slope is identical!");
    EXPECT_ERROR(vertical.get(2), "Line::get() slope is infinity!");

    EXPECT_FLOAT_EQ(vertical.getVerticalDist({5, 9}), 3);
    EXPECT_FLOAT_EQ(Line(0, 1).getVerticalDist({5, 9}), 8);
    // The distance is perpendicular to the line: straight down from (0, 2) it would be 2.
    EXPECT_FLOAT_EQ(rising.getVerticalDist({0, 2}), std::sqrt(2.0f));
}

TEST(Segment, ListsItsRightOrUpperEndFirstAndExcludesBoth)
{
    EXPECT_EQ(Segment({2, 3}, {3, 3}).getVertices().first, P(3, 3));
    EXPECT_EQ(Segment({2, 4}, {2, 3}).getVertices().first, P(2, 4));

    const Segment segment({2, 3}, {3, 3});
    EXPECT_TRUE(segment.containsPoint(2.9f, 3));
    EXPECT_FALSE(segment.containsPoint(3, 3));
    EXPECT_FALSE(segment.containsPoint(2.5f, 3.1f));
}

TEST(Circle, MeetsALineTwiceOnceOrNever)
{
    const Circle circle{{1, 2}, 5};
    EXPECT_THAT(circle.getIntersectsPoint(Line(P(4, 0), P(4, 1))), ElementsAre(P(4, 6), P(4, -2)));
    // With y = x + 2 the circle gives x * x - x - 12 = 0, so x is 4 or -3, the right one first.
    EXPECT_THAT(circle.getIntersectsPoint(Line(1, 2)), ElementsAre(P(4, 6), P(-3, -1)));
    EXPECT_THAT(circle.getIntersectsPoint(Line(0, 7)), ElementsAre(P(1, 7)));
    EXPECT_THAT(circle.get(7), ElementsAre());
}

TEST(RayCast, FindsCrossingsNearestFirst)
{
    // The third wall meets the ray just at its excluded end, and the fourth lies along it, so
    // neither counts.
    const std::vector<Segment> walls{
        {{5, -1}, {5, 1}}, {{2, -1}, {2, 1}}, {{10, -1}, {10, 1}}, {{3, 0}, {4, 0}}};
    std::vector<P> crossings;
    for (const auto& [wall, crossing] : Segment::rayCast({0, 0}, {10, 0}, walls))
        crossings.push_back(crossing);
    EXPECT_THAT(crossings, ElementsAre(P(2, 0), P(5, 0)));
    EXPECT_EQ(Segment({0, 0}, {10, 0}).rayCastCount(walls), 2);
}

TEST(RayCast, BuildsPolygonsFromClosedOutlinesOnly)
{
    const auto midpoints = [](const std::vector<P>& outline) {
        std::vector<P> result;
        for (const Segment& side : Segment::getPolygonFromPoints(outline))
            result.push_back(side.origin());
        return result;
    };
    // The last point equals the first on the grid, which closes the outline: four points make
    // three sides.
    EXPECT_THAT(midpoints({{0, 0}, {2, 0}, {0, 2}, {0.00004f, 0}}), ElementsAre(P(1, 0), P(1, 1), P(0, 1)));
    EXPECT_ERROR(midpoints({}), "list is empty!");
    EXPECT_ERROR(midpoints({{0, 0}, {1, 0}, {0, 0}}), "count of points should be greater than 3.");
    EXPECT_ERROR(midpoints({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
                 "first point and last point should be identical.");
}
