/*
 * Tests a ray against a list of segments, and builds such a list from an outline. Casting and
 * counting share one search; only casting sorts what it finds. A segment parallel to the ray gives
 * no hit, even when it lies on it, and neither does one that is merely touched at an end.
 */
#include "plib/Segment.h"

#include "plib/Enumerable.h"
#include "plib/Error.h"

#include <algorithm>

namespace plib {

namespace {

std::vector<Segment::Hit> findHits(const Segment& ray, const Enumerable<Segment>& segments)
{
    std::vector<Segment::Hit> hits;
    for (const Segment& segment : segments) {
        bool crosses = false;
        const Point<float> crossing = ray.getIntersectsPoint(segment, &crosses);
        if (crosses)
            hits.emplace_back(segment, crossing);
    }
    return hits;
}

} // namespace

Enumerable<Segment::Hit> Segment::rayCast(const Point<float>& from, const Point<float>& to,
                                          const Enumerable<Segment>& segments)
{
    std::vector<Hit> hits = findHits(Segment(from, to), segments);
    std::ranges::sort(hits, {}, [&](const Hit& hit) { return from.dist(hit.second); });
    return hits;
}

int Segment::rayCastCount(const Enumerable<Segment>& segments) const
{
    return static_cast<int>(findHits(*this, segments).size());
}

Enumerable<Segment> Segment::getPolygonFromPoints(const Enumerable<Point<float>>& points)
{
    // Copied to a vector because the checks and the pairing below need the count, both ends and
    // neighbouring points.
    std::vector<Point<float>> outline;
    for (const Point<float>& point : points)
        outline.push_back(point);

    if (outline.empty())
        throw error("Segment::getPolygonFromPoints() list is empty!");
    if (outline.size() < 4)
        throw error("Segment::getPolygonFromPoints() count of points should be greater than 3. "
                    "(minimal requirement to make triangle)");
    // Points compare by their rounded keys, so tiny float differences do not leave an outline
    // open.
    if (outline.front() != outline.back())
        throw error("Segment::getPolygonFromPoints() first point and last point should be identical.");

    std::vector<Segment> sides;
    // Each point is joined to the one before it, so four points make three sides.
    for (std::size_t i = 1; i < outline.size(); ++i)
        sides.emplace_back(outline[i - 1], outline[i]);
    return sides;
}

} // namespace plib
