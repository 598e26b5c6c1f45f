#pragma once

#include "Game/board/BoardTypes.h"
#include "LibSxkit/Directions.h"
#include "plib/MiniPoint.h"

#include <array>
#include <unordered_map>

struct PathInfo {
    static constexpr int NO_WARP = -1;

    PathType type = PATH_PLAIN;
    int warp = NO_WARP; ///< the id that pairs two warp paths
};

struct ItemInfo {
    ItemType type = ITEM_STAR;
    int dur = 0; ///< seconds that the item lasts; 0 or less is for ever
};

struct CharacterInfo {
    CharacterType type = CHAR_PLAYER;
    sxlib::QuadDirection dir = sxlib::QuadDirection::Right;
    int lev = 0; ///< which of its kind's looks an enemy wears
};

/// One level as its file gives it: the size of the grid, and what lies on the grid's edges.
///
/// An entry is keyed by a cell, whose row counts from the top. The "H" maps speak of that cell's
/// lower edge and the "V" maps of its right edge. Types and cells are stored unchecked; whether
/// they make a level is for `PlayBoard::init` to say.
class MapData {
public:
    template <typename Info>
    using CellMap = std::unordered_map<plib::MiniPoint, Info>;

    /// A file gives a direction as its index here.
    static constexpr std::array DIRECTION_CODES{sxlib::QuadDirection::Left, sxlib::QuadDirection::Right,
                                                sxlib::QuadDirection::Up, sxlib::QuadDirection::Down};

    /// Replaces the contents with those of a level file. Of two entries for one place the first
    /// is kept. Throws `plib::error`, or `rapidxml::parse_error` if the text is not XML.
    void parse(const char* text);

    int getRows() const { return rows; }
    int getCols() const { return cols; }

    const CellMap<PathInfo>& getPathH() const { return pathH; }
    const CellMap<PathInfo>& getPathV() const { return pathV; }
    const CellMap<ItemInfo>& getItemH() const { return itemH; }
    const CellMap<ItemInfo>& getItemV() const { return itemV; }
    const CellMap<CharacterInfo>& getCharH() const { return charH; }
    const CellMap<CharacterInfo>& getCharV() const { return charV; }

private:
    void clearEntries();

    int rows = 0;
    int cols = 0;
    CellMap<PathInfo> pathH;
    CellMap<PathInfo> pathV;
    CellMap<ItemInfo> itemH;
    CellMap<ItemInfo> itemV;
    CellMap<CharacterInfo> charH;
    CellMap<CharacterInfo> charV;
};
