/*
 * Turns a level drawn in text into the XML of a map file. The constructor splits the drawing into
 * lines and strips the common indent; `write` then goes over all characters twice, first for
 * bridges and then for the edges with what stands on them. Both passes end in `writeEntry`, which
 * converts a text position into a cell and an orientation, so line and column numbers must stay
 * those of the stripped drawing.
 */
#include "support/TestLevel.h"

#include "Game/board/BoardTypes.h"
#include "plib/Format.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

namespace test {

namespace {

// Crossings are this many characters apart, and the mark of an edge sits halfway between two of
// them.
constexpr int CELL_WIDTH = 4;
constexpr int CELL_HEIGHT = 2;

/// In the order of their type numbers.
constexpr std::string_view ENEMY_MARKS = "WGLARBTDXJFSC";
constexpr std::string_view RUNE_MARKS = "hiuscmg";
/// In the order of the file's direction codes.
constexpr std::string_view ARROWS = "<>^v";

class LevelWriter {
public:
    LevelWriter(std::string_view drawing, const Grid& grid) : grid(grid)
    {
        // Skips the line breaks that open a raw string. A drawing with nothing else makes `substr`
        // throw.
        std::istringstream input{std::string(drawing.substr(drawing.find_first_not_of('\n')))};
        std::size_t indent = std::string::npos;
        for (std::string line; std::getline(input, line);) {
            // A blank line gives `npos` and so does not lower the indent. The leftmost mark
            // becomes column 0, so the drawing must reach the grid's left side.
            indent = std::min(indent, line.find_first_not_of(' '));
            lines.push_back(line);
        }
        for (std::string& line : lines)
            line.erase(0, indent);
    }

    std::string write()
    {
        text = plib::make_str("<MapData rows=\"%0\" cols=\"%1\" version=\"5\">\n", grid.rows, grid.cols);
        // A reader keeps the first entry for an edge, so bridges go before the characters on them.
        for (const bool bridges : {true, false}) {
            for (int line = 0; line < std::ssize(lines); ++line) {
                for (int column = 0; column < std::ssize(lines[line]); ++column)
                    bridges ? writeBridge(line, column) : writeEdge(line, column);
            }
        }
        return text + "</MapData>\n";
    }

private:
    void writeBridge(int line, int column)
    {
        const char mark = lines[line][column];
        if (mark != '=' && mark != 'H')
            return;
        for (const int side : {-1, 1}) {
            if (mark == '=')
                writeEntry("Path", line + side, column, {{"type", PATH_BRIDGE}});
            else
                writeEntry("Path", line, column + side * CELL_WIDTH / 2, {{"type", PATH_BRIDGE}});
        }
    }

    void writeEdge(int line, int column)
    {
        const char mark = lines[line][column];
        // Even lines hold horizontal edges at columns 2, 6, 10, odd lines vertical ones at 0, 4,
        // 8. Anything elsewhere, such as an arrow, is passed over here.
        if (mark == ' ' || column % CELL_WIDTH != (line % CELL_HEIGHT == 0 ? CELL_WIDTH / 2 : 0))
            return;

        // The character code serves as the warp's number, so equal marks share one.
        if (mark == '@' || mark == '%')
            writeEntry("Path", line, column, {{"type", PATH_WARP}, {"warp", mark}});
        else
            writeEntry("Path", line, column, {{"type", PATH_PLAIN}});

        if (mark == 'P')
            writeCharacter(line, column, CHAR_PLAYER);
        else if (const auto enemy = ENEMY_MARKS.find(mark); enemy != ENEMY_MARKS.npos)
            writeCharacter(line, column, CHAR_WALKER + static_cast<int>(enemy));
        else if (const auto rune = RUNE_MARKS.find(mark); rune != RUNE_MARKS.npos)
            writeEntry("Item", line, column, {{"type", ITEM_HASTE + static_cast<int>(rune)}, {"dur", 0}});
        else if (mark == '*' || (mark >= '1' && mark <= '9'))
            writeEntry("Item", line, column, {{"type", ITEM_STAR}, {"dur", mark == '*' ? 0 : mark - '0'}});
    }

    void writeCharacter(int line, int column, int type)
    {
        // A `<` is looked for before the mark, any other arrow after it: `<W` gives direction 0
        // and `W^` gives 2.
        const char arrow = column > 0 && lines[line][column - 1] == '<' ? '<' : lines[line][column + 1];
        writeEntry("Character", line, column,
                   {{"type", type}, {"dir", static_cast<int>(ARROWS.find(arrow))}});
    }

    /// An edge is filed under the cell above it or to its left.
    void writeEntry(const char* element, int line, int column, const std::map<std::string, int>& attributes)
    {
        const int vertical = line % CELL_HEIGHT;
        const int cellRow = grid.rows - 1 - grid.top + line / CELL_HEIGHT + vertical;
        const int cellColumn = column / CELL_WIDTH - vertical;
        text += plib::make_str("  <%0 pt=\"%1\" ori=\"%2\"", element, cellRow * 65536 + cellColumn, vertical);
        for (const auto& [name, value] : attributes)
            text += plib::make_str(" %0=\"%1\"", name, value);
        text += " />\n";
    }

    Grid grid;
    std::vector<std::string> lines;
    std::string text;
};

} // namespace

std::string levelFromDrawing(std::string_view drawing, const Grid& grid)
{
    return LevelWriter(drawing, grid).write();
}

} // namespace test
