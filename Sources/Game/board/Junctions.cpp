#include "Game/board/Junctions.h"

#include <algorithm>

void Junctions::add(const plib::Segment* segment)
{
    const auto [first, second] = segment->getVertices();
    for (const long long hash : {first.hash(), second.hash()})
        entries.insert(std::ranges::upper_bound(entries, hash, {}, &Entry::pointHash), {hash, segment});
}

bool Junctions::replace(const plib::Point<float>& point, const plib::Segment* segment,
                        const plib::Segment* replacement)
{
    for (Entry& entry : std::ranges::equal_range(entries, point.hash(), {}, &Entry::pointHash)) {
        if (entry.segment == segment) {
            entry.segment = replacement;
            return true;
        }
    }
    return false;
}

std::span<const Junctions::Entry> Junctions::at(const plib::Point<float>& point) const
{
    return std::ranges::equal_range(entries, point.hash(), {}, &Entry::pointHash);
}
