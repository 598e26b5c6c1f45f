/*
 * Orders overlapping objects by casting parallel rays at their edges and peeling off, layer by
 * layer, whatever nothing else hides. Adding an edge finds the range of rays that cross it and
 * files a hit under each, kept sorted from the upper right. `sort` then reads only those hits, so
 * the ray base must be set before the first edge is added and stay the same while edges are held.
 * Adding or removing objects leaves the last order as it was until `sort` runs again.
 */
#include "plib/OverlayAligner.h"

#include "plib/Error.h"

#include <algorithm>
#include <cstdio>

namespace plib {

namespace {

constexpr float RAY_SLOPE = 1;
constexpr float RAY_START_X = 10000;
constexpr float RAY_END_X = -100;
constexpr float EDGE_INSET = 0.001f;
constexpr int FRONT_ORDER = 0x1000000;
constexpr int LAYER_STEP = 256;

} // namespace

void OverlayAligner::add(int id, const Rect<int>& bounds)
{
    for (const Segment& edge : getSegmentsForObject(bounds))
        add(id, edge);
}

void OverlayAligner::add(int id, const Segment& edge)
{
    objectSegments.emplace(id, edge);
    const auto [first, end] = getRaycastRange(edge);
    raycast(id, first, end, edge);
}

void OverlayAligner::remove(int id)
{
    for (auto [record, end] = objectRays.equal_range(id); record != end; ++record) {
        const auto ray = rayHits.find(record->second);
        // An object with two edges on one ray is recorded there twice. The first pass drops both
        // hits and may erase the ray, so the second can find nothing.
        if (ray == rayHits.end())
            continue;
        std::erase_if(ray->second, [id](const Hit& hit) { return hit.first == id; });
        if (ray->second.empty())
            rayHits.erase(ray);
    }
    objectSegments.erase(id);
    objectRays.erase(id);
}

void OverlayAligner::clear()
{
    objectRays.clear();
    objectSegments.clear();
    rayHits.clear();
    orderList.clear();
}

void OverlayAligner::sort()
{
    // A set, because an object has an entry for each of its edges but gets one place in the order.
    std::set<int> remaining;
    for (const auto& [id, edge] : objectSegments)
        remaining.insert(id);

    orderList.clear();
    // The front layer gets 16777216, the next 16776960, and so on; objects of one layer share a
    // number. An object whose edges cross no ray never enters a layer, so it too ends in the
    // throw.
    for (int order = FRONT_ORDER; !remaining.empty(); order -= LAYER_STEP) {
        const std::set<int> layer = frontLayer(remaining);
        if (layer.empty()) {
            dump();
            throw error("OverlayAligner::sort() failed!");
        }
        for (const int id : layer) {
            remaining.erase(id);
            orderList.emplace_back(id, order);
        }
    }
}

std::set<int> OverlayAligner::frontLayer(const std::set<int>& remaining) const
{
    const auto isRemaining = [&](const Hit& hit) { return remaining.contains(hit.first); };

    std::set<int> layer;
    for (const auto& [ray, hits] : rayHits)
        if (const auto front = std::ranges::find_if(hits, isRemaining); front != hits.end())
            layer.insert(front->first);

    // Being first on one ray is not enough: an object that stands behind a remaining one on
    // another ray must wait. Looking at the direct neighbour suffices, since `sort` lets no object
    // go before those ahead of it. An object that followed itself on a ray would strike itself
    // out, so its edges must not share one.
    for (const auto& [ray, hits] : rayHits)
        for (std::size_t i = 1; i < hits.size(); ++i)
            if (isRemaining(hits[i - 1]))
                layer.erase(hits[i].first);
    return layer;
}

void OverlayAligner::dump() const
{
    std::printf("OverlayAligner::dump()\n>> Segments\n");
    for (const auto& [id, edge] : objectSegments)
        std::printf(">>>> %d: %f, %f\n", id, edge.origin().x, edge.origin().y);

    std::printf(">> Orders\n");
    for (const auto& [ray, hits] : rayHits) {
        std::printf(">>>> for index %d\n", ray);
        for (const auto& [id, point] : hits)
            std::printf(">>>>>> key: %d, point: %f, %f\n", id, point.x, point.y);
    }
}

Enumerable<Segment> OverlayAligner::getSegmentsForObject(const Rect<int>& bounds)
{
    const auto left = static_cast<float>(bounds.Left());
    const auto bottom = static_cast<float>(bounds.Bottom());
    const float right = static_cast<float>(bounds.Right()) - EDGE_INSET;
    const float top = static_cast<float>(bounds.Top()) - EDGE_INSET;
    return std::vector{Segment({left, top}, {right, top}), Segment({right, bottom}, {right, top})};
}

int OverlayAligner::getUpperPoint(const Line& ray, const std::pair<Point<float>, Point<float>>& vertices,
                                  float slope)
{
    if (slope < 0)
        throw error("OverlayAligner::getUpperPoint() slope should not be negative zero.");
    if (fequals(slope, ray.lineSlope))
        throw error("OverlayAligner::getUpperPoint() slope should not be identical to segment.");

    const auto& [first, second] = vertices;
    // The higher ray has the greater y - x. On a flat edge that is the left end, and the y values
    // cannot tell the ends apart.
    if (slope <= TOLERANCE)
        return first.x < second.x ? 0 : 1;
    if (slope > ray.lineSlope)
        return first.y > second.y ? 0 : 1;
    // Between flat and the ray's slope the lower end wins: (0, 0) and (2, 1) lie on the intercepts
    // 0 and -1.
    return first.y < second.y ? 0 : 1;
}

std::pair<int, int> OverlayAligner::getRaycastRange(const Segment& edge) const
{
    const auto rayThrough = [this](const Point<float>& point) {
        return fround(Line(RAY_SLOPE, point).lineIntercept + static_cast<float>(rayBase));
    };

    const auto vertices = edge.getVertices();
    // A vertical edge drawn downward has a negative slope, which `getUpperPoint` would refuse.
    const float slope = edge.line.infinite() ? Line::VERTICAL : edge.line.lineSlope;
    if (getUpperPoint(Line(RAY_SLOPE, 0.0f), vertices, slope) == 0)
        return {rayThrough(vertices.second), rayThrough(vertices.first)};
    return {rayThrough(vertices.first), rayThrough(vertices.second)};
}

void OverlayAligner::raycast(int id, int first, int end, const Segment& edge)
{
    // Rays run half a unit above their index, clear of corners at whole intercepts, since a
    // segment's ends do not count as crossed. With base 0, an edge from intercept 2 to 5 gets the
    // rays 2.5, 3.5 and 4.5.
    for (int index = first; index < end; ++index) {
        const Line line(RAY_SLOPE, static_cast<float>(index - rayBase) + 0.5f);
        const Point<float> start(RAY_START_X, line.get(RAY_START_X));
        const Segment ray(start, {RAY_END_X, line.get(RAY_END_X)});

        bool crosses = false;
        const Point<float> crossing = ray.getIntersectsPoint(edge, &crosses);
        if (!crosses)
            throw error("OverlayAligner::raycast() failed!");

        std::deque<Hit>& hits = rayHits[index];
        hits.emplace_back(id, crossing);
        std::ranges::sort(hits, {}, [&](const Hit& hit) { return start.dist(hit.second); });
        objectRays.emplace(id, index);
    }
}

} // namespace plib
