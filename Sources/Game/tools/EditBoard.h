#pragma once

#include "Game/tools/PlacedObjects.h"
#include "plib/MiniPoint.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

class MapData;

/// The model of a level editor: the paths, bridges, items and characters that a designer has placed
/// on the board, the rules for placing them, and the way to and from a level file. Positions are in
/// cells with y upward, and are snapped to the midpoint of an edge or, for bridges, of a tile.
class EditBoard {
public:
    using Point = plib::Point<float>;
    using PointSet = std::unordered_set<Point>;

    static constexpr int COLS = BOARD_COLS;
    static constexpr int ROWS = BOARD_ROWS;
    /// The key of no object.
    static constexpr int NO_KEY = -1;

    enum Layer { LAYER_PATHS = 0, LAYER_BRIDGES, LAYER_ITEMS, LAYER_CHARACTERS };

    enum Placement { PLACEABLE = 0, BLOCKED, OUTSIDE };

    enum Validity {
        PLAYABLE = 0,
        /// A branch, a dead end, or a path that leaves at one side and does not come back at the other.
        PATHS_NOT_CLOSED,
        CHARACTER_OFF_PATH,
        ITEM_OFF_PATH,
        NO_BRIDGE,
        NOT_ONE_PLAYER,
        NOT_THREE_STARS,
        NO_ENEMY,
    };

    /// Told of every object after a `load`. The owner sets all four.
    std::function<void(int key)> onPathLoaded;
    std::function<void(int key)> onBridgeLoaded;
    std::function<void(int key)> onItemLoaded;
    std::function<void(int key)> onCharacterLoaded;

    // The lattice.

    static Point getNormalizedEdge(const Point& point);
    static Point getNormalizedTile(const Point& point);
    /// Whether the point is off the board's border (`whole`), or else where objects may be placed.
    static bool checkBoundary(const Point& point, bool whole);
    /// The level-file cell that has the edge as its bottom or right side.
    static plib::MiniPoint toMiniPoint(const Point& edge);
    /// The midpoint of a cell's bottom (`Down`) or right side.
    static Point toBoardPoint(plib::MiniPoint cell, sxlib::QuadDirection side);
    /// The tile between the two halves of a bridge, the upper or left one first.
    static Point toBoardPoint(plib::MiniPoint a, plib::MiniPoint b);

    // Adding. These give `NO_KEY` outside the placement area and where their own layer is taken;
    // the rules between layers are `checkPlaceable`'s.

    int addPath(const Point& point);
    int addBridge(const Point& point, sxlib::Orientation orientation);
    int addItem(const Point& point, ItemType type, int duration);
    /// Without a direction, the character faces right or up, as its edge lies.
    int addCharacter(const Point& point, CharacterType type, int level, sxlib::QuadDirection direction = {});

    /// Whether an object of the focused layer may go there. A new bridge is judged as a horizontal
    /// one, a focused bridge as it lies. `snapped` receives the position unless it is outside.
    Placement checkPlaceable(const Point& point, Point* snapped = nullptr) const;

    // The focused object.

    /// Chooses the `Layer` to work on, and drops the focus.
    void setFocusedLayer(int layer);
    /// Focuses the object there. If there is none, the focus stays and the result is `NO_KEY`.
    int pickObject(const Point& point);
    /// Moves the focused object if it may go there.
    bool placeFocusedObject(const Point& point);
    /// Turns a bridge or reverses a character.
    void rotateFocusedObject();
    void removeFocusedObject();
    Point getFocusedPosition() const;
    /// Whether the focused bridge's closed sides are free of paths.
    bool checkRotateable() const;

    PlacedPath& getBridge(int key) { return bridges.at(key); }
    int getNextKey() { return ++lastKey; }

    // The whole level.

    /// The first thing that keeps the layout from being a level.
    Validity checkValidity() const;
    /// Walks the paths from `vertex`, and throws `plib::terminate_iter` at a branch or a dead end.
    static void checkAdjustedPath(const PointSet& edges, PointSet& visited, const Point& vertex);
    /// Appends the text of the level file.
    void build(std::string& out) const;
    /// Adds a level's objects to those that are there. Every item becomes a star.
    void load(const MapData* map);

private:
    using Positions = std::unordered_map<Point, int>;

    static bool isVertical(const Point& edge);
    static sxlib::Orientation orientationOf(const Point& edge);
    static sxlib::QuadDirection defaultDirection(const Point& edge);
    /// The two sides that a bridge on `tile` connects.
    static std::array<Point, 2> openSides(const Point& tile, sxlib::Orientation orientation);

    /// Calls `action` with the records and the positions of the focused layer.
    template <class Self, class Action>
    static auto withFocusedLayer(Self& self, Action action);
    template <class Record>
    int add(std::map<int, Record>& records, Positions& positions, Record record);

    Point snap(const Point& point) const;
    void requireFocus(const char* operation) const;
    bool isUnderBridge(const Point& edge) const;
    bool isBridgeBlocked(const Point& tile) const;
    bool hasPathOnOpenSide(const Point& tile, sxlib::Orientation orientation) const;

    static bool isNetworkClosed(const PointSet& edges);
    Validity checkCounts() const;
    void reportLoaded();

    int lastKey = 0;
    Layer focusedLayer = LAYER_PATHS;
    int focusedKey = NO_KEY;

    // The records are ordered, so that the same steps always build the same file.
    std::map<int, PlacedPath> paths;
    Positions pathPositions;
    std::map<int, PlacedPath> bridges;
    Positions bridgePositions;
    std::map<int, PlacedItem> items;
    Positions itemPositions;
    std::map<int, PlacedChar> characters;
    Positions characterPositions;
};
