/*
 * Plays a board under a test's control and turns what it reports into lines of text. A drawing is
 * parsed to a level, the board is set up from it, and handlers append lines to `events`, while
 * `route` keeps just the latest bridge route. The rig passes time in `step`, which `run` and
 * `runUntil` repeat; tests then search or count the lines.
 */
#include "Game/board/BoardRig.h"

#include "LibSxkit/GameClock.h"
#include "support/TestClock.h"

#include <algorithm>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace {

template <typename First, typename... Rest>
std::string words(const First& first, const Rest&... rest)
{
    std::ostringstream text;
    text << first;
    ((text << ' ' << rest), ...);
    return text.str();
}

MapData parse(const std::string& text)
{
    MapData level;
    level.parse(text.c_str());
    return level;
}

} // namespace

std::ostream& plib::operator<<(std::ostream& stream, const Point<float>& point)
{
    return stream << '(' << point.x << ", " << point.y << ')';
}

Lines describe(const std::vector<PathSpriteInfo>& pieces)
{
    Lines lines;
    for (const PathSpriteInfo& piece : pieces) {
        std::string name = std::array{"linear", "half", "curved"}.at(piece.kind);
        name += std::to_string(piece.direction());
        // In "linear100" the 1 is the direction and the zeros are the two types, which the other
        // kinds leave out.
        if (piece.kind == PATH_SPRITE_LINEAR)
            name += std::to_string(piece.type0()) + std::to_string(piece.type1());
        lines.push_back(words(name, piece.point));
    }
    return lines;
}

// The parsed level is a temporary that lives until the other constructor returns, so the pointer
// given to the board is good only during setup.
BoardRig::BoardRig(std::string_view drawing, const test::Grid& grid)
    : BoardRig(parse(test::levelFromDrawing(drawing, grid)))
{
}

BoardRig::BoardRig(const MapData& level)
{
    static std::once_flag clockStarted;
    std::call_once(clockStarted, sxlib::GameClock::initTimer);

    board.init(&level);
    listen();
    board.setEnabled(true);
}

// Each handler that writes a line holds a copy of `note`, and with it `this`, so a rig must stay
// at its address.
void BoardRig::listen()
{
    const auto note = [this](const auto&... parts) { events.push_back(words(parts...)); };

    board.onPlayerKilled = [=](auto& killer) { note("killed", killer.type); };
    board.onLevelClear = [=] { note("clear"); };
    board.onGemTaken = [=](Point place) { note("gem", place); };
    board.onTakeItem = [=](auto& item) { note("item", item.type); };
    board.onItemExpired = [=](auto& item) { note("expired", item.position); };
    board.onTriggeredEvent = [=](auto& enemy, auto&, int phase) {
        note(phase ? "strike" : "act", enemy.type);
    };
    board.onCharacterDirectionChanged = [=, this](int id) { note("heads", board.getCharacter(id).type); };
    board.onBridgeRotateBegin = [=](int bridge) { note("turning", bridge); };
    board.onBridgeRotateEnd = [=](int bridge) { note("turned", bridge); };
    board.onCharacterEnterBridge = [=](auto& who, auto* bridge) { note("enter", who.type, bridge->index); };
    board.onCharacterLeaveBridge = [=](auto& who, auto* bridge) { note("leave", who.type, bridge->index); };
    board.onBuffAttached = [=](auto& who, BuffType buff, bool had) {
        note("buff", who.type, buff, had ? "renewed" : "new");
    };
    board.onBuffExpired = [=](auto& who, BuffType buff) { note("unbuff", who.type, buff); };
    board.onMissileAdded = [=](auto& missile) { note("fired", missile.type); };
    board.onMissileRemoved = [=](int id) { note("spent", id); };
    board.onFloatingObjectAdded = [=](auto& object) { note("launched", object.type, object.start); };
    // The landed object is looked up by its key, so it must still be on the board during this
    // event.
    board.onFloatingObjectRemoved = [=, this](long long key, FloatingObjectType type) {
        note("landed", type, board.getFloatingObject(key).start);
    };
    board.onBridgeRouteChanged = [this](auto& pieces) { route = describe(pieces); };
}

void BoardRig::step(int ms)
{
    // The clock moves first, so that the update finds timestamps and elapsed seconds in agreement.
    test::advanceClock(ms);
    board.update(static_cast<float>(ms) / 1000);
}

// Whole frames are played, so 95 ms take ten of them, or 100 ms.
void BoardRig::run(int ms)
{
    for (int elapsed = 0; elapsed < ms; elapsed += FRAME_MS)
        step();
}

int BoardRig::runUntil(std::string_view prefix)
{
    constexpr int PATIENCE_MS = 120'000;
    // Events before the call do not count, nor do those that followed the last match in its frame,
    // as a new call starts at the end of the list. Prefixes match loosely: "unbuff 256 1" also
    // fits "unbuff 256 11".
    std::size_t seen = events.size();
    for (int elapsed = FRAME_MS; elapsed <= PATIENCE_MS; elapsed += FRAME_MS) {
        step();
        while (seen < events.size()) {
            if (events[seen++].starts_with(prefix))
                return elapsed;
        }
    }
    throw std::runtime_error(words("no event", prefix));
}

Lines BoardRig::eventsOf(std::string_view prefix) const
{
    Lines found;
    std::ranges::copy_if(events, std::back_inserter(found),
                         [&](auto& line) { return line.starts_with(prefix); });
    return found;
}

CharacterObject& BoardRig::find(CharacterType type)
{
    auto& characters = board.getCharacters();
    // With no such character the index equals the size, and `at` throws.
    return characters.at(std::ranges::find(characters, type, &CharacterObject::type) - characters.begin());
}

// Moves the character without raising events or touching `onBridge`, speed or buffs. At a point
// shared by segments, the first one found wins.
void BoardRig::place(CharacterObject& character, const Point& position, const Point& direction) const
{
    for (const auto& [pointHash, segment] : board.getJunctions().all()) {
        if (segment->containsPoint(position.x, position.y)) {
            character.segment = segment;
            character.position = position;
            character.direction = direction;
            return;
        }
    }
    throw std::invalid_argument(words("no path at", position));
}
