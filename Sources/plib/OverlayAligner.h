#pragma once

#include "plib/Enumerable.h"
#include "plib/Rect.h"
#include "plib/Segment.h"

#include <deque>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plib {

/// An object's place in the drawing order.
struct OverlayObject {
    int id = 0;
    int order = 0;

    constexpr OverlayObject(int id, int order) : id(id), order(order) {}
};

/// Finds a drawing order for flat objects that overlap in a slanted view. Rays of slope 1, one for
/// each unit of intercept, come from the upper right; an object gets a higher order than all that
/// its rays meet after it. Objects must lie between x = -100 and x = 10000.
class OverlayAligner {
public:
    /// Sets the number that is added to an intercept to make a ray's index.
    void init(int base) { rayBase = base; }

    void add(int id, const Rect<int>& bounds);
    /// Adds one edge of an object. Its slope must be neither negative nor that of the rays.
    void add(int id, const Segment& edge);
    void remove(int id);
    void clear();

    /// Works out the order. Objects that hide each other in a cycle throw `plib::error`.
    void sort();
    /// The result of the last `sort`, highest order first.
    Enumerable<OverlayObject> getOrder() const { return orderList; }
    /// Writes the edges and the rays' hits to standard output.
    void dump() const;

    /// The top and the right edge, drawn in a little so that no ray meets both.
    static Enumerable<Segment> getSegmentsForObject(const Rect<int>& bounds);
    /// Which of an edge's two vertices (0 or 1) lies on the higher ray.
    static int getUpperPoint(const Line& ray, const std::pair<Point<float>, Point<float>>& vertices,
                             float slope);
    /// The first ray that crosses the edge, and the one after the last.
    std::pair<int, int> getRaycastRange(const Segment& edge) const;

private:
    using Hit = std::pair<int, Point<float>>;

    void raycast(int id, int first, int end, const Segment& edge);
    /// Those of the remaining objects that no other one of them hides.
    std::set<int> frontLayer(const std::set<int>& remaining) const;

    int rayBase = 0;
    std::unordered_multimap<int, int> objectRays;
    std::unordered_multimap<int, Segment> objectSegments;
    /// For each ray, the objects that it meets, from the upper right.
    std::unordered_map<int, std::deque<Hit>> rayHits;
    std::vector<OverlayObject> orderList;
};

} // namespace plib
