/*
 * Turns a text drawing into an `EditBoard`. The reader's constructor separates the heading from
 * the rows of the drawing; `read()` then goes over those rows in three passes: bridges, then edges
 * with what stands on them, then the vertices where paths meet. The passes share `Spot`, which
 * converts characters to board positions, and `at()`, which looks up neighbours. The first problem
 * found throws through `fail()`, so no half-read board is returned.
 */
#include "Game/tools/LevelDrawing.h"

#include "plib/Error.h"
#include "plib/Format.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

using sxlib::Orientation;
using sxlib::QuadDirection;

namespace {

// A cell is four characters wide and two lines high, so that vertices, the middles of edges and
// the middles of tiles each fall on a character of their own.
constexpr int CELL_WIDTH = 4;
constexpr int CELL_HEIGHT = 2;
constexpr int RIGHT_BORDER = EditBoard::COLS * CELL_WIDTH;
/// The drawing begins with the highest line that can carry a path.
constexpr int TOP_LINE_Y = EditBoard::ROWS - 1;

const std::map<char, CharacterType> CHARACTERS = {
    {'P', CHAR_PLAYER}, {'W', CHAR_WALKER},        {'G', CHAR_PHANTOM}, {'L', CHAR_LINE_ATTACKER},
    {'R', CHAR_RUNNER}, {'B', CHAR_BRIDGE_TURNER}, {'T', CHAR_TURNER},  {'F', CHAR_FREEZER},
};

/// A place in the drawing, counted from its first character.
struct Spot {
    int row = 0;
    int column = 0;

    Spot shifted(int rows, int columns) const { return {row + rows, column + columns}; }
    EditBoard::Point toBoard() const
    {
        // Row 0, column 2 gives x 0.5 on the top line, the middle of its first edge. Row 1, column
        // 4 gives x 1 and a y half a cell lower, because rows count down while y counts up.
        return {static_cast<float>(column) / CELL_WIDTH, TOP_LINE_Y - static_cast<float>(row) / CELL_HEIGHT};
    }
    bool isOnGridLine() const { return row % CELL_HEIGHT == 0; }
    bool isVertex() const { return isOnGridLine() && column % CELL_WIDTH == 0; }
    bool isTile() const { return !isOnGridLine() && column % CELL_WIDTH == CELL_WIDTH / 2; }
    // On a grid line the middles of edges are at columns 2, 6, 10 and so on; between two grid
    // lines they are at columns 0, 4, 8 and so on.
    bool isEdge() const { return column % CELL_WIDTH == (isOnGridLine() ? CELL_WIDTH / 2 : 0); }
};

// Serves one drawing: `read()` fills the member board, so it is meant to be called once for each
// reader.
class DrawingReader {
public:
    DrawingReader(std::string name, std::string_view text, int planet) : name(std::move(name)), planet(planet)
    {
        std::istringstream input{std::string(text)};
        for (std::string line; std::getline(input, line);) {
            // The first line that begins with a dot or a plus ends the heading. From there on
            // every line is kept as a row, even a blank one, since the row number decides the
            // position on the board.
            if (rows.empty() && !line.starts_with('.') && !line.starts_with('+'))
                readHeading(line);
            else
                rows.push_back(line);
        }
    }

    EditBoard read()
    {
        // Bridges come first: the editor only takes a new one where it could lie horizontally.
        forEachMark([this](Spot spot) {
            if (spot.isTile())
                placeBridge(spot);
        });
        forEachMark([this](Spot spot) {
            if (spot.isEdge())
                placeEdge(spot);
            else if (!spot.isTile())
                checkFilling(spot);
        });
        // With four rows this also visits row 4, just past the end, since a vertical edge in row 3
        // leads to a vertex there. Blank vertices are visited too, which is how a path that stops
        // short is found.
        for (int row = 0; row <= std::ssize(rows); row += CELL_HEIGHT)
            for (int column = 0; column <= RIGHT_BORDER; column += CELL_WIDTH)
                checkVertex({row, column});
        return board;
    }

private:
    void readHeading(const std::string& line)
    {
        char digit = 0;
        int seconds = 0;
        // "star 1: 12" stores 12 under the character '1'. Zero seconds are refused, because a
        // value of 0 means a star that stays for ever.
        if (std::sscanf(line.c_str(), "star %c: %3d", &digit, &seconds) == 2 && seconds > 0)
            starSeconds[digit] = seconds;
        else if (!line.empty() && !line.starts_with('#'))
            fail({}, "expected a comment, \"star 1: <seconds>\" or the drawing");
        // Counted only after the line is accepted, so that `fail()` with an empty spot names the
        // line being read: on the third one, 2 + 0 + 1 gives 3.
        ++headingLines;
    }

    void forEachMark(const std::function<void(Spot)>& visit) const
    {
        for (int row = 0; row < std::ssize(rows); ++row)
            for (int column = 0; column < std::ssize(rows[row]); ++column)
                if (rows[row][column] != ' ')
                    visit({row, column});
    }

    // Rows may differ in length, and callers ask for neighbours beyond the border, so any place
    // outside the text reads as blank.
    char at(Spot spot) const
    {
        const bool inside = spot.row >= 0 && spot.row < std::ssize(rows) && spot.column >= 0 &&
                            spot.column < std::ssize(rows[spot.row]);
        return inside ? rows[spot.row][spot.column] : ' ';
    }

    void placeBridge(Spot spot)
    {
        if (at(spot) != '=' && at(spot) != 'H')
            fail(spot, "only a bridge, = or H, can stand inside a cell");
        requirePlaceable(spot, EditBoard::LAYER_BRIDGES, "a bridge");
        board.addBridge(spot.toBoard(), at(spot) == '=' ? Orientation::Horizontal : Orientation::Vertical);

        // The four edges around the tile are one row up or down and two columns left or right.
        // They are looked up in the text, because the paths get onto the board only in the next
        // pass.
        for (const Spot side :
             {spot.shifted(-1, 0), spot.shifted(1, 0), spot.shifted(0, -2), spot.shifted(0, 2)})
            if (at(side) != ' ')
                fail(side, "a path lies on the side of a bridge");
    }

    void placeEdge(Spot spot)
    {
        // Any mark on an edge implies a path there, so the path is placed before the character or
        // star that the mark may add to it.
        requirePlaceable(spot, EditBoard::LAYER_PATHS, "a path");
        board.addPath(spot.toBoard());

        const char mark = at(spot);
        // Characters are looked up before stars, so a heading cannot turn one of their letters
        // into a star.
        if (CHARACTERS.contains(mark)) {
            const CharacterType type = CHARACTERS.at(mark);
            requirePlaceable(spot, EditBoard::LAYER_CHARACTERS, "a character");
            board.addCharacter(spot.toBoard(), type, type == CHAR_PLAYER ? 0 : planet, directionAt(spot));
        } else if (mark == '*' || starSeconds.contains(mark)) {
            requirePlaceable(spot, EditBoard::LAYER_ITEMS, "a star");
            // After the heading "star 1: 12", the mark 1 becomes a star with the value 12, and an
            // asterisk one with the value 0.
            board.addItem(spot.toBoard(), ITEM_STAR, mark == '*' ? 0 : starSeconds.at(mark));
        } else if (mark != (spot.isOnGridLine() ? '-' : '|')) {
            fail(spot, "not a path, a character, or a star that the heading names");
        }
    }

    QuadDirection directionAt(Spot spot) const
    {
        const char before = at(spot.shifted(0, -1));
        const char after = at(spot.shifted(0, 1));
        // Exactly one arrow must point away from the character: "P>" looks right and "<W" looks
        // left, while "<P>" and "-P-" go on to the failure below.
        if (spot.isOnGridLine() && (before == '<') != (after == '>'))
            return after == '>' ? QuadDirection::Right : QuadDirection::Left;
        // On a vertical edge the arrow stands to the right of the letter, on the same line, as in
        // "G^".
        if (!spot.isOnGridLine() && (after == '^' || after == 'v'))
            return after == '^' ? QuadDirection::Up : QuadDirection::Down;
        fail(spot, "a character needs one arrow along its path");
    }

    /// What only makes the drawing readable must still be in its place, to catch a shifted line.
    void checkFilling(Spot spot) const
    {
        // Edges and tiles are handled elsewhere, so what arrives here is a vertex, a place beside
        // the middle of a horizontal edge, or a place between grid lines that can only hold an up
        // or down arrow.
        const std::string_view allowed = spot.isVertex() ? ".+" : spot.isOnGridLine() ? "-<>" : "^v";
        if (allowed.find(at(spot)) == allowed.npos)
            fail(spot, "this mark is out of place");
    }

    void checkVertex(Spot spot) const
    {
        const auto marksAt = [&](std::initializer_list<Spot> steps) {
            return std::ranges::count_if(
                steps, [&](Spot step) { return at(spot.shifted(step.row, step.column)) != ' '; });
        };
        // The four edges that meet in this vertex: two columns to either side, and one row above
        // and below.
        const auto paths = marksAt({{0, -2}, {0, 2}, {-1, 0}, {1, 0}});

        if (spot.column == 0 || spot.column == RIGHT_BORDER) {
            const int oppositeEdge = spot.column == 0 ? RIGHT_BORDER - 2 : 2;
            // The board goes round at its sides: a path through the edge at column 2 needs a mark
            // at column RIGHT_BORDER - 2 of the same row, and the other way about.
            if (paths > 0 && at({spot.row, oppositeEdge}) == ' ')
                fail(spot, "a path leaves here and does not come back at the other side");
        } else if (marksAt({{-1, -2}, {-1, 2}, {1, -2}, {1, 2}}) > 0) {
            // A diagonal neighbour is a tile, so a mark there is a bridge. In either position one
            // of the bridge's two connections touches this corner, and it needs one path to go on
            // with: none would be a dead end and two a branch.
            if (paths != 1)
                fail(spot, "a bridge's corner must meet exactly one path");
        } else if (paths != 0 && paths != 2) {
            fail(spot, paths == 1 ? "a dead end" : "paths branch here");
        }
    }

    void requirePlaceable(Spot spot, EditBoard::Layer layer, const char* what)
    {
        // `checkPlaceable()` is not told a layer, so the one in question has to be focused before
        // each check.
        board.setFocusedLayer(layer);
        if (board.checkPlaceable(spot.toBoard()) != EditBoard::PLACEABLE)
            fail(spot, plib::make_str("%0 cannot be placed here", what));
    }

    [[noreturn]] void fail(Spot spot, const std::string& reason) const
    {
        // Rows and columns count from 0 and the message from 1: after two heading lines, row 0 and
        // column 4 are reported as 3:5.
        throw plib::error(
            plib::make_str("%0:%1:%2: %3", name, headingLines + spot.row + 1, spot.column + 1, reason));
    }

    std::string name;
    int planet = 0;
    int headingLines = 0;
    std::map<char, int> starSeconds;
    std::vector<std::string> rows;
    EditBoard board;
};

} // namespace

EditBoard readLevelDrawing(const std::string& name, std::string_view text, int planet)
{
    return DrawingReader(name, text, planet).read();
}
