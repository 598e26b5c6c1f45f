/*
 * Keeps an array of segment ends sorted by point hash, so that a binary search finds all the
 * segments at a point.
 */
#include "Game/board/Junctions.h"

#include <algorithm>

namespace {

bool byPoint(const Junctions::Entry& a, const Junctions::Entry& b)
{
    return a.pointHash < b.pointHash;
}

auto entriesAt(auto& entries, const plib::Point<float>& point)
{
    const auto [first, last] =
        std::equal_range(entries.begin(), entries.end(), Junctions::Entry{point.hash()}, byPoint);
    return std::span(first, last);
}

} // namespace

void Junctions::add(const plib::Segment* segment)
{
    const auto [first, second] = segment->getVertices();
    // The upper bound lies behind equal hashes, which keeps the order of adding.
    for (const Entry& entry : {Entry{first.hash(), segment}, Entry{second.hash(), segment}})
        entries.insert(std::ranges::upper_bound(entries, entry, byPoint), entry);
}

bool Junctions::replace(const plib::Point<float>& point, const plib::Segment* segment,
                        const plib::Segment* replacement)
{
    for (Entry& entry : entriesAt(entries, point)) {
        if (entry.segment == segment) {
            // The hash stays untouched, so the array remains sorted. The segment's entry at its
            // other end is not changed.
            entry.segment = replacement;
            return true;
        }
    }
    return false;
}

std::span<const Junctions::Entry> Junctions::at(const plib::Point<float>& point) const
{
    return entriesAt(entries, point);
}
