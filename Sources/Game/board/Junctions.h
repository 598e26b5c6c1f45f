#pragma once

#include "plib/Point.h"
#include "plib/Segment.h"

#include <span>
#include <vector>

/// For every point of the paths, the segments that end there, in the order in which they were added.
/// One sorted array, so that a board is cheap to copy.
class Junctions {
public:
    struct Entry {
        long long pointHash = 0;
        const plib::Segment* segment = nullptr;
    };

    /// Enters the segment at both its ends.
    void add(const plib::Segment* segment);
    /// Lets `replacement` end at `point` in the place of `segment`; false if that does not end there.
    bool replace(const plib::Point<float>& point, const plib::Segment* segment,
                 const plib::Segment* replacement);

    std::span<const Entry> at(const plib::Point<float>& point) const;
    /// Every segment, once for each of its ends.
    std::span<const Entry> all() const { return entries; }

private:
    std::vector<Entry> entries;
};
