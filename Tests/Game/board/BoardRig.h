#pragma once

#include "Game/board/PlayBoard.h"
#include "support/TestLevel.h"
#include "support/Text.h"

#include <gmock/gmock.h>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

using test::replaced;
using Point = PlayBoard::Point;
using Lines = std::vector<std::string>;

namespace plib {
std::ostream& operator<<(std::ostream& stream, const Point<float>& point);
}

/// Two rings of eight segments that a turn of the bridge joins into one. The player takes 2.5
/// segments to reach the bridge's left side, from x = 1.5 on the line y = 8.
constexpr std::string_view TWO_RINGS = R"(
    .   +-P>+---+---+   +---+---+---+
        |             H             |
    .   +---+---+---+   +---+---+---+
)";

/// "linear100 (1, 2.5)" or "half2 (4, 8)": the name of a piece's picture, and its place.
Lines describe(const std::vector<PathSpriteInfo>& pieces);

/// An enabled board that is played frame by frame on the tests' clock, and writes down its events.
/// An event is a line such as "gem (2.5, 8)" or "buff 256 5 new", with characters given by type.
class BoardRig {
public:
    static constexpr int FRAME_MS = 10;

    explicit BoardRig(std::string_view drawing, const test::Grid& grid = {});
    explicit BoardRig(const MapData& level);
    BoardRig(const BoardRig&) = delete;

    void step(int ms = FRAME_MS);
    void run(int ms);
    /// Plays until there is one more event that starts with `prefix`, and returns how many
    /// milliseconds that took. Throws if two minutes are not enough.
    int runUntil(std::string_view prefix);

    /// The events so far that start with `prefix`.
    Lines eventsOf(std::string_view prefix) const;
    int count(std::string_view prefix) const { return static_cast<int>(eventsOf(prefix).size()); }

    CharacterObject& player() { return board.getPlayer(); }
    /// The first character of a type.
    CharacterObject& find(CharacterType type);
    /// Keeps a character where it is, without a buff that would also stop its actions.
    static void pin(CharacterObject& character) { character.speed = 1e-6f; }
    /// Puts a character on the open segment that has `position` on it.
    void place(CharacterObject& character, const Point& position, const Point& direction) const;

    PlayBoard board;
    Lines events;
    Lines route;

private:
    void listen();
};
