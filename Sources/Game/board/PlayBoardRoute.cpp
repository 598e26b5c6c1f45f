// Looking along the paths: for the bridge ahead of the player, and for the player.

#include "Game/board/PlayBoard.h"

#include "Game/board/PathSprites.h"
#include "plib/Numeric.h"
#include "plib/Random.h"

namespace {

/// An enemy looks back this many segments, and by chance up to `GLANCE_SPREAD` more.
constexpr int SHORTEST_GLANCE = 2;
constexpr unsigned GLANCE_SPREAD = 4;

bool liesAhead(const CharacterObject& character, const PlayBoard::Point& point)
{
    const auto way = point - character.position;
    return way.x * character.direction.x + way.y * character.direction.y > 0;
}

} // namespace

PlayBoard::Heading PlayBoard::headingOf(const CharacterObject& character)
{
    return {character.segment, findTargetPoint(character)};
}

PlayBoard::Heading PlayBoard::reversed(const Heading& heading)
{
    return {heading.segment, findAnotherPoint(heading.segment, heading.end)};
}

/// The next segment, through a warp if this one is a dead end.
PlayBoard::Heading PlayBoard::stepAhead(const Heading& heading) const
{
    if (const plib::Segment* next = findAnotherSegment(heading.segment, heading.end))
        return reversed({next, heading.end});
    const WarpTarget& exit = layout->warpTargets.at(heading.end);
    return reversed({exit.segment, exit.point});
}

/// A walk of more steps than there are headings is going round in a circle. Beyond a fork, that
/// circle need not lead back to where the walk began.
int PlayBoard::longestWalk() const
{
    return static_cast<int>(junctions.all().size());
}

std::optional<int> PlayBoard::stepsToPlayer(Heading heading, int limit) const
{
    for (int steps = 1; steps <= limit; ++steps) {
        heading = stepAhead(heading);
        if (heading.segment == getPlayer().segment)
            return steps;
    }
    return std::nullopt;
}

bool PlayBoard::forwardSearch(const CharacterObject& character) const
{
    Heading heading = headingOf(character);
    for (int steps = 0; steps < longestWalk(); ++steps) {
        if (heading.segment == getPlayer().segment)
            return true;
        heading = stepAhead(heading);
        if (heading.segment == character.segment)
            break;
    }
    return false;
}

bool PlayBoard::backwardSearch(const CharacterObject& character) const
{
    const Heading heading = headingOf(character);
    if (character.segment == getPlayer().segment)
        return heading.end != findTargetPoint(getPlayer());

    // On a short loop the player is both behind and ahead; the nearer way counts.
    const int glance = SHORTEST_GLANCE + static_cast<int>(plib::rand(GLANCE_SPREAD));
    const int stepsAhead = stepsToPlayer(heading, glance).value_or(glance);
    return stepsToPlayer(reversed(heading), stepsAhead).has_value();
}

/// The first bridge side on the player's way, which may be the one it stands on. The segments
/// before it are appended to `passed`.
std::optional<PlayBoard::Heading> PlayBoard::findBridgeAhead(std::vector<const plib::Segment*>* passed) const
{
    Heading heading = headingOf(getPlayer());
    for (int steps = 0; steps < longestWalk(); ++steps) {
        if (bridgeOf(heading.segment) != NO_BRIDGE)
            return heading;
        if (passed)
            passed->push_back(heading.segment);
        heading = stepAhead(heading);
    }
    return std::nullopt;
}

/// Also rebuilds the route. Where a fork has led the player away from all bridges, the focus stays.
int PlayBoard::findFocusedBridge()
{
    route.clear();
    if (const auto side = findBridgeAhead(&route))
        return bridgeOf(side->segment);
    route.clear();
    return focusedBridge;
}

void PlayBoard::reversePlayer()
{
    CharacterObject& player = getPlayer();
    player.direction = player.direction * -1;
    onCharacterDirectionChanged(playerIdx);
    focusedBridge = findFocusedBridge();
    handleBridgeRoute(true);
}

void PlayBoard::handleBridgeRoute(bool reversing)
{
    if (!onBridgeRouteChanged)
        return;
    auto pieces = makeRoutePieces(reversing);
    onBridgeRouteChanged(pieces);
}

/// The joints from the player onwards and the trail's end; then the segments' middles, farthest first.
std::vector<PathSpriteInfo> PlayBoard::makeRoutePieces(bool reversing) const
{
    std::vector<PathSpriteInfo> pieces;
    if (route.empty())
        return pieces;

    Heading heading = headingOf(getPlayer());
    while (heading.segment != route.back()) {
        const Heading next = stepAhead(heading);
        const Point entry = reversed(next).end;
        if (entry == heading.end) {
            pieces.push_back(path_sprites::jointOf(*heading.segment, *next.segment, entry));
        } else if (plib::fequals(heading.end.x, 0) ||
                   plib::fequals(heading.end.x, static_cast<float>(cols))) {
            pieces.push_back(path_sprites::exitAt(heading.end));
            pieces.push_back(path_sprites::exitAt(entry));
        } else {
            break; // Beyond any other warp the trail is only dotted.
        }
        heading = next;
    }
    pieces.push_back(path_sprites::endOf(*heading.segment, heading.end));

    for (auto segment = route.rbegin(); segment != route.rend(); ++segment)
        pieces.push_back(path_sprites::middleOf(**segment));
    if (reversing && !liesAhead(getPlayer(), pieces.back().point))
        pieces.pop_back();
    return pieces;
}
