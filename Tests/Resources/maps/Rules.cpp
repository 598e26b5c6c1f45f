/*
 * Checks one level against the design rules, collecting a line of text for each fault, and tells
 * whether two levels share their paths. The checks draw on two sources: the parsed map for paths
 * and enemies, and a board started with seed 0 for bridges, gems, stars and the player. They
 * append to one shared list, and whether it is still empty after the bridge check decides if the
 * track is examined at all. The comparison of two levels goes by the middles of their plain paths
 * alone, brought into a common form.
 */
#include "Resources/maps/Rules.h"

#include "Game/framework/AppConst.h"
#include "Game/tools/EditBoard.h"
#include "support/player/Track.h"

#include <algorithm>
#include <sstream>

namespace levels {

namespace {

using Point = PlayBoard::Point;
using Faults = std::vector<std::string>;
using test::player::Track;

constexpr int FEWEST_GEMS_ON_LAST_PLANET = 80;

constexpr int SAFE_FRAMES = 2 * FRAMES_PER_SECOND;
constexpr unsigned IDLE_TRIES = 50;

// The round thumb buttons on a screen of the design size, in cells. The pause button, the time and
// the star slots need no check: they end above the highest line that can carry a path.
constexpr float POINTS_PER_CELL = 76;
// About 1.32 cells. POINTS_PER_CELL is a float, so nothing is cut off in the division.
constexpr float BUTTON_RADIUS = 100 / POINTS_PER_CELL;
constexpr Point LEFT_BUTTON(BUTTON_RADIUS - 21 / POINTS_PER_CELL, BUTTON_RADIUS - 13 / POINTS_PER_CELL);
// The left button mirrored across the width of the board, at the same height.
constexpr Point RIGHT_BUTTON(EditBoard::COLS - LEFT_BUTTON.x, LEFT_BUTTON.y);
constexpr float CLEARANCE = 0.3f;

/// The middles of the paths on the screen, bridges aside.
std::vector<Point> plainPathsOf(const Level& level)
{
    std::vector<Point> middles;
    // A path is keyed by a cell and lies on one side of it: a horizontal one on the lower side, a
    // vertical one on the right. The middle of that side is the middle of the path.
    const auto add = [&](const MapData::CellMap<PathInfo>& paths, sxlib::QuadDirection side) {
        for (const auto& [cell, path] : paths) {
            if (path.type == PATH_PLAIN)
                middles.push_back(EditBoard::toBoardPoint(cell, side));
        }
    };
    add(level.map.getPathH(), sxlib::QuadDirection::Down);
    add(level.map.getPathV(), sxlib::QuadDirection::Right);
    return middles;
}

void checkValidity(const Level& level, Faults& faults)
{
    EditBoard editor;
    // Callbacks that do nothing, as there is no view here to show what gets loaded.
    editor.onPathLoaded = editor.onBridgeLoaded = editor.onItemLoaded = editor.onCharacterLoaded = [](int) {};
    editor.load(&level.map);
    if (const EditBoard::Validity validity = editor.checkValidity(); validity != EditBoard::PLAYABLE)
        faults.push_back("the editor's check gives " + std::to_string(validity));
}

void checkBridges(const Level& level, const PlayBoard& board, Faults& faults)
{
    const std::vector<Point> paths = plainPathsOf(level);
    // Paths are one cell long, so a middle half a cell from a corner belongs to a path that ends
    // there: for the corner (3, 2) that is (2.5, 2), (3.5, 2), (3, 1.5) or (3, 2.5). Around the
    // centre of a bridge the same distance picks out its four sides. Halves are exact in a float,
    // so == works.
    const auto countPathsBeside = [&](const Point& place) {
        return std::ranges::count_if(paths,
                                     [&](const Point& path) { return path.manhattanDist(place) == 0.5f; });
    };
    for (const BridgeObject& bridge : board.getBridges()) {
        if (countPathsBeside(bridge.centre) > 0)
            faults.push_back("a path lies on a side of the bridge at " + describe(bridge.centre));
        for (const Point& corner : bridge.corners) {
            if (countPathsBeside(corner) != 1)
                faults.push_back("not exactly one path meets the bridge corner " + describe(corner));
        }
    }
}

void checkReach(const PlayBoard& board, Faults& faults)
{
    const Track track(board);
    const int start = track.laneOf(board.getPlayer());
    std::vector<Point> prizes = board.getGems();
    for (const ItemObject& item : board.getItems())
        prizes.push_back(item.position);
    // Finds the first prize out of reach, so a level with several gets one line for it.
    const auto cutOff = std::ranges::find_if(prizes, [&](const Point& prize) {
        return track.distance(start, track.edgeAt(prize)) == Track::UNREACHABLE;
    });
    if (cutOff != prizes.end())
        faults.push_back("there is no way to " + describe(*cutOff));

    // Follows the track from the start with the bridges as they first stand and marks each edge
    // passed, until it comes to one already marked. If all gems lie on marked edges, the player
    // could collect them without a press.
    const Track::Orientations unturned = Track::orientationsOf(board);
    Track::EdgeSet loop;
    for (int lane = start; !loop[Track::edgeOf(lane)]; lane = track.follow(lane, unturned))
        loop.set(Track::edgeOf(lane));
    if (std::ranges::all_of(board.getGems(), [&](const Point& gem) { return loop.test(track.edgeAt(gem)); }))
        faults.push_back("it can be cleared without turning a bridge");
}

void checkCast(const Level& level, const PlayBoard& board, Faults& faults)
{
    for (const ItemObject& item : board.getItems()) {
        if (item.type != ITEM_STAR)
            faults.push_back("the item at " + describe(item.position) + " is no star");
    }
    for (const CharacterInfo& enemy : level.enemies()) {
        // An unknown kind leaves this at the end of the table, so it must be tested before kind is
        // dereferenced.
        const auto* kind = std::ranges::find(ENEMY_KINDS, enemy.type, &EnemyKind::type);
        if (kind == std::end(ENEMY_KINDS))
            faults.push_back("the play scene cannot draw enemy " + std::to_string(enemy.type));
        else if (kind->firstPlanet > level.planet)
            faults.push_back("a " + std::string(kind->name) + " belongs to a later planet");
        if (enemy.lev != level.planet)
            faults.push_back("an enemy has another planet's look");
    }
}

void checkPlanet(const Level& level, Faults& faults)
{
    if (level.wraps() && level.planet < FIRST_PLANET_WITH_WRAPS)
        faults.push_back("a path that wraps belongs to a later planet");
    // Planets count from 0, so PLANET_COUNT - 1 is the last.
    if (level.planet == AppConst::PLANET_COUNT - 1 && level.countGems() < FEWEST_GEMS_ON_LAST_PLANET)
        faults.push_back("too few gems for the last planet");
}

// Plays the first 120 frames without a press, once for each of 50 seeds, as the enemies' choices
// may differ with the seed. The first death ends the check with a single line.
void checkSafeStart(const Level& level, Faults& faults)
{
    for (unsigned seed = 0; seed < IDLE_TRIES; ++seed) {
        PlayBoard board = level.start(seed);
        for (int frame = 0; frame < SAFE_FRAMES; ++frame)
            playFrame(board, frame);
        if (board.isDead())
            return faults.push_back("who presses nothing can die in the first two seconds");
    }
}

void checkButtons(const PlayBoard& board, Faults& faults)
{
    const auto check = [&](const std::string& what, const Point& place) {
        // The nearer button decides. A place must be about 1.32 + 0.3 = 1.62 cells from its
        // centre: a star at (2.5, 1) is about 1.47 from the left one at (1.04, 1.14) and is
        // reported.
        if (std::min(place.dist(LEFT_BUTTON), place.dist(RIGHT_BUTTON)) < BUTTON_RADIUS + CLEARANCE)
            faults.push_back(what + " at " + describe(place) + " is under a thumb button");
    };
    check("the start", board.getPlayer().position);
    for (const ItemObject& item : board.getItems())
        check("the star", item.position);
    for (const BridgeObject& bridge : board.getBridges())
        check("the bridge", bridge.centre);
}

/// The paths in a form that shifting does not change.
std::vector<std::pair<float, float>> shapeOf(const std::vector<Point>& paths, const Point& mirror)
{
    // There must be at least one path, as at(0) below throws on an empty list.
    std::vector<std::pair<float, float>> shape;
    for (const Point& path : paths)
        shape.emplace_back(path.x * mirror.x, path.y * mirror.y);
    // Makes the order in which the paths came irrelevant, and mirroring does change it. The first
    // entry then serves as the reference for the shift.
    std::ranges::sort(shape);

    // By whole cells only: half a cell would make upright paths of level ones.
    const Point shift(std::floor(shape.at(0).first), std::floor(shape.at(0).second));
    // A first path at (2.5, 3) shifts all by (2, 3) and itself becomes (0.5, 0). Mirrored to -2.5,
    // the floor is -3 and x again becomes 0.5.
    for (auto& [x, y] : shape) {
        x -= shift.x;
        y -= shift.y;
    }
    return shape;
}

} // namespace

std::vector<std::string> findBrokenRules(const Level& level)
{
    Faults faults;
    const PlayBoard board = level.start(0);
    checkBridges(level, board, faults);
    // The track is examined only when the bridge check found nothing, so this must stay right
    // behind it: a fault added by another check in between would skip it too.
    if (faults.empty())
        checkReach(board, faults);
    checkValidity(level, faults);
    checkCast(level, board, faults);
    checkPlanet(level, faults);
    checkSafeStart(level, faults);
    checkButtons(board, faults);
    return faults;
}

// Tries one level as it is, flipped sideways, flipped upside down and both, against a single shape
// of the other. Quarter turns are not tried.
bool haveSamePaths(const Level& one, const Level& other)
{
    const std::vector<Point> paths = plainPathsOf(one);
    const auto shape = shapeOf(plainPathsOf(other), {1, 1});
    return std::ranges::any_of(std::array<Point, 4>{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}},
                               [&](const Point& mirror) { return shapeOf(paths, mirror) == shape; });
}

std::string_view nameOfEnemy(CharacterType type)
{
    const auto* kind = std::ranges::find(ENEMY_KINDS, type, &EnemyKind::type);
    return kind == std::end(ENEMY_KINDS) ? "" : kind->name;
}

// The stream prints no trailing zeros, so 2.5 and 1 give "(2.5, 1)".
std::string describe(const Point& place)
{
    std::ostringstream text;
    text << '(' << place.x << ", " << place.y << ')';
    return text.str();
}

} // namespace levels
