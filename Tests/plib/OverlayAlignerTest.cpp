/*
 * Checks how overlapping objects get their drawing order. An object is added as a rectangle or a
 * segment, rays are cast across its edges, and sort() turns what they meet into one order number
 * per object. Input that allows no order throws, either in add() or in sort().
 */
#include "plib/OverlayAligner.h"
#include "support/Throws.h"

#include <map>

using namespace plib;
using Orders = std::map<int, int>;

namespace {

// Keyed by id, so the sequence of getOrder() does not matter.
Orders sorted(OverlayAligner& aligner)
{
    aligner.sort();
    Orders orders;
    for (const OverlayObject& object : aligner.getOrder())
        orders[object.id] = object.order;
    return orders;
}

} // namespace

TEST(OverlayAligner, CastsOneRayForEachUnitOfEdge)
{
    OverlayAligner aligner;
    aligner.init(10);
    std::vector<std::pair<int, int>> ranges;
    for (const Segment& edge : OverlayAligner::getSegmentsForObject({0, 0, 3, 2}))
        ranges.push_back(aligner.getRaycastRange(edge));
    // The widths are the edge lengths: 12 - 9 = 3 and 9 - 7 = 2.
    EXPECT_THAT(ranges, testing::ElementsAre(std::pair(9, 12), std::pair(7, 9)));
}

TEST(OverlayAligner, OrdersObjectsInLayersFromTheUpperRight)
{
    OverlayAligner aligner;
    aligner.add(1, Rect(0, 0, 1, 1));
    aligner.add(2, Rect(1, 1, 1, 1));
    aligner.add(3, Rect(5, 0, 1, 1));
    // Objects 2 and 3 share the top layer; object 1 lies one layer, 256, lower.
    EXPECT_EQ(sorted(aligner), (Orders{{1, 16776960}, {2, 16777216}, {3, 16777216}}));

    aligner.remove(2);
    aligner.remove(99);
    // With 2 gone, 1 rises to the top. Removing an unknown id changes nothing.
    EXPECT_EQ(sorted(aligner), (Orders{{1, 16777216}, {3, 16777216}}));

    aligner.clear();
    EXPECT_EQ(sorted(aligner), Orders());
}

TEST(OverlayAligner, RefusesWhatCannotBeOrdered)
{
    OverlayAligner aligner;
    // The two bars cross, so neither can come wholly before the other.
    aligner.add(1, Rect(0, 1, 4, 1));
    aligner.add(2, Rect(1, 0, 1, 4));
    // sort() prints a dump before it throws.
    testing::internal::CaptureStdout();
    EXPECT_ERROR(aligner.sort(), "OverlayAligner::sort() failed!");
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::StartsWith("OverlayAligner::dump()\n>> Segments\n"));

    EXPECT_ERROR(aligner.add(3, Segment({0, 0}, {2, 2})), "slope should not be identical to segment.");
    EXPECT_ERROR(aligner.add(3, Segment({0, 2}, {2, 0})), "slope should not be negative zero.");
    EXPECT_ERROR(aligner.add(3, Rect(10010, 0, 1, 1)), "OverlayAligner::raycast() failed!");
}
