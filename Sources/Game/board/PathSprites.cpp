#include "Game/board/PathSprites.h"

#include "Game/board/BoardTypes.h"
#include "plib/Numeric.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace path_sprites {

namespace {

using Point = plib::Point<float>;

enum Direction : std::int8_t { Right, Up, Left, Down };

/// A set of directions: those in which paths leave a point, or lie around the centre of a cell.
using Arms = unsigned;
using ArmMap = std::unordered_map<Point, Arms>;

constexpr Arms R = 1 << Right, U = 1 << Up, L = 1 << Left, D = 1 << Down;

/// Paths that end at x = 0 or here go on beyond the screen, and are drawn so.
constexpr float RIGHT_EDGE = BOARD_COLS;

struct Glow {
    GlowSpriteKind kind = GLOW_SPRITE_LINEAR;
    std::int8_t direction = Right;
    bool flip = false;
};

/// How a point with these arms is drawn. Each glow lies half a cell away, in its own direction.
struct JointLook {
    Arms arms = 0;
    PathSpriteKind kind = PATH_SPRITE_LINEAR;
    std::int8_t direction = 0;
    std::vector<Glow> glows;
};

/// The glows at the centre of a cell with paths on these sides.
struct CellLook {
    Arms sides = 0;
    std::vector<Glow> glows;
};

constexpr auto BAND = GLOW_SPRITE_LINEAR, BEND = GLOW_SPRITE_ROUND, TIP = GLOW_SPRITE_FRONTIER;
constexpr bool MIRRORED = true;

const JointLook JOINT_LOOKS[] = {
    {L | R, PATH_SPRITE_LINEAR, 0, {{BAND, Up}, {BAND, Down}}},
    {U | D, PATH_SPRITE_LINEAR, 1, {{BAND, Right}, {BAND, Left}}},
    {R | U, PATH_SPRITE_CURVED, 0, {{BEND, Left}, {BEND, Down, MIRRORED}}},
    {U | L, PATH_SPRITE_CURVED, 1, {{BEND, Right, MIRRORED}, {BEND, Down}}},
    {L | D, PATH_SPRITE_CURVED, 2, {{BEND, Right}, {BEND, Up, MIRRORED}}},
    {D | R, PATH_SPRITE_CURVED, 3, {{BEND, Left, MIRRORED}, {BEND, Up}}},
    {R, PATH_SPRITE_HALF, Right, {{TIP, Left}, {BEND, Up}, {BEND, Down, MIRRORED}}},
    {U, PATH_SPRITE_HALF, Up, {{TIP, Down}, {BEND, Left}, {BEND, Right, MIRRORED}}},
    {L, PATH_SPRITE_HALF, Left, {{TIP, Right}, {BEND, Up, MIRRORED}, {BEND, Down}}},
    {D, PATH_SPRITE_HALF, Down, {{TIP, Up}, {BEND, Right}, {BEND, Left, MIRRORED}}},
};

const CellLook CELL_LOOKS[] = {
    {L, {{BAND, Right}}},
    {D, {{BAND, Up}}},
    {R, {{BAND, Left}}},
    {U, {{BAND, -1}}},
    {U | D, {{BAND, Up}, {BAND, Down}}},
    {L | R, {{BAND, Right}, {BAND, Left}}},
    {L | D, {{GLOW_SPRITE_CURVED2, 0}}},
    {D | R, {{GLOW_SPRITE_CURVED2, 1}}},
    {R | U, {{GLOW_SPRITE_CURVED2, 2}}},
    {U | L, {{GLOW_SPRITE_CURVED2, 3}}},
    {U | L | D, {{GLOW_SPRITE_CURVED3, Right}}},
    {L | D | R, {{GLOW_SPRITE_CURVED3, Up}}},
    {D | R | U, {{GLOW_SPRITE_CURVED3, Left}}},
    {R | U | L, {{GLOW_SPRITE_CURVED3, Down}}},
    {R | U | L | D, {{GLOW_SPRITE_CURVED4}}},
};

int turned(int direction, int quarterTurns)
{
    return (direction + quarterTurns + 4) % 4;
}

Arms arm(int direction)
{
    return 1u << direction;
}

Point halfStep(int direction)
{
    static const Point steps[] = {{0.5f, 0}, {0, 0.5f}, {-0.5f, 0}, {0, -0.5f}};
    return steps[direction];
}

Direction axisOf(const plib::Segment& path)
{
    return path.line.infinite() ? Up : Right;
}

Arms armTowards(const plib::Segment& path, const Point& from)
{
    const int forward = axisOf(path);
    return arm(from + halfStep(forward) == path.origin() ? forward : turned(forward, 2));
}

/// The arms of the points half a cell from the middle of each path: along it (0 quarter turns)
/// these are its ends, and across it (1) the centres of the cells beside it.
ArmMap collectArms(const std::deque<plib::Segment>& paths, int quarterTurns)
{
    ArmMap arms;
    for (const auto& path : paths) {
        const int direction = turned(axisOf(path), quarterTurns);
        arms[path.origin() - halfStep(direction)] |= arm(direction);
        arms[path.origin() + halfStep(direction)] |= arm(turned(direction, 2));
    }
    return arms;
}

/// Null for a fork, which has no picture.
const JointLook* findJointLook(Arms arms)
{
    const auto look = std::ranges::find(JOINT_LOOKS, arms, &JointLook::arms);
    return look == std::end(JOINT_LOOKS) ? nullptr : look;
}

const JointLook* findJointLook(const Point& point, Arms arms)
{
    const bool onSideEdge = plib::fequals(point.x, 0) || plib::fequals(point.x, RIGHT_EDGE);
    return findJointLook(onSideEdge && std::has_single_bit(arms) ? L | R : arms);
}

PathSpriteInfo makePiece(const JointLook& look, const Point& point)
{
    return {{look.direction}, look.kind, point};
}

GlowSpriteInfo makeGlow(const Glow& glow, const Point& point)
{
    return {{glow.direction, glow.flip}, glow.kind, point};
}

/// The shape of the side that lies to the left when `path` is run along in `forward`.
std::int8_t leftSideShape(const plib::Segment& path, int forward, const ArmMap& joints)
{
    const Arms left = arm(turned(forward, 1));
    const bool turnsAhead = joints.at(path.origin() + halfStep(forward)) == (left | arm(turned(forward, 2)));
    const bool turnsBehind = joints.at(path.origin() - halfStep(forward)) == (left | arm(forward));
    if (turnsAhead)
        return turnsBehind ? 2 : 1;
    return turnsBehind ? 3 : 0;
}

} // namespace

std::vector<PathSpriteInfo> pieces(const std::deque<plib::Segment>& paths)
{
    std::vector<PathSpriteInfo> result;
    const ArmMap joints = collectArms(paths, 0);
    for (const auto& [point, arms] : joints) {
        if (const auto* look = findJointLook(point, arms))
            result.push_back(makePiece(*look, point));
    }
    for (const auto& path : paths) {
        auto& piece = result.emplace_back(middleOf(path));
        piece.type0() = leftSideShape(path, axisOf(path), joints);
        piece.type1() = leftSideShape(path, turned(axisOf(path), 2), joints);
    }
    return result;
}

std::vector<GlowSpriteInfo> glows(const std::deque<plib::Segment>& paths)
{
    std::vector<GlowSpriteInfo> result;
    for (const auto& [point, arms] : collectArms(paths, 0)) {
        if (const auto* look = findJointLook(point, arms)) {
            for (const Glow& glow : look->glows)
                result.push_back(makeGlow(glow, point + halfStep(glow.direction)));
        }
    }
    for (const auto& [centre, sides] : collectArms(paths, 1)) {
        for (const Glow& glow : std::ranges::find(CELL_LOOKS, sides, &CellLook::sides)->glows)
            result.push_back(makeGlow(glow, centre));
    }
    return result;
}

PathSpriteInfo middleOf(const plib::Segment& path)
{
    return {{axisOf(path)}, PATH_SPRITE_LINEAR, path.origin()};
}

PathSpriteInfo endOf(const plib::Segment& path, const Point& point)
{
    return makePiece(*findJointLook(armTowards(path, point)), point);
}

PathSpriteInfo jointOf(const plib::Segment& from, const plib::Segment& to, const Point& point)
{
    return makePiece(*findJointLook(armTowards(from, point) | armTowards(to, point)), point);
}

PathSpriteInfo exitAt(const Point& point)
{
    return makePiece(*findJointLook(L | R), point);
}

} // namespace path_sprites
