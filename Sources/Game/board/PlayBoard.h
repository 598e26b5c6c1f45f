#pragma once

#include "Game/board/BridgeObject.h"
#include "Game/board/CharacterObject.h"
#include "Game/board/FloatingObject.h"
#include "Game/board/ItemObject.h"
#include "Game/board/Junctions.h"
#include "Game/board/MapData.h"
#include "Game/board/SpriteInfo.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

/// Where a character goes on from a dead end.
struct WarpTarget {
    const plib::Segment* segment = nullptr;
    plib::Point<float> point; ///< the end of that segment at which it comes out
};

/// The play field of one level, and its rules. Positions are in cells, with x to the right and y up.
///
/// The owner calls `init`, binds the callbacks, enables the board and then calls `update` every
/// frame. The board draws nothing: it tells what happened through the callbacks, which may read it
/// but must not destroy it. Its time is the game clock and the frame times that it is given.
///
/// A copy plays on by itself, and shares with the original only what never changes. It has the
/// original's callbacks until `ignoreEvents` is called on it.
class PlayBoard {
public:
    using Point = plib::Point<float>;

    static constexpr int NO_BRIDGE = -1;

    /// Builds a new board's level, and fires no callback. A level that cannot be played throws
    /// `plib::error`, or `std::out_of_range` if half of a bridge or of a warp pair is missing.
    void init(const MapData* data);
    /// Binds every callback to do nothing.
    void ignoreEvents();

    /// Plays one frame of `dt` seconds, if the board is enabled.
    void update(float dt);
    /// A clear disables the board. The player's death does not: the enemies run on.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }
    bool isDead() const { return dead; }
    bool isCleared() const { return cleared; }

    // The player's two buttons. They also work while the board is disabled.

    void reversePlayer();
    /// Turns the focused bridge and returns its index; `NO_BRIDGE` if it is frozen or any bridge is turning.
    int rotateBridge();

    // What lies on the board. An index or a key that it does not have throws `std::out_of_range`.

    int getPlayerIdx() const { return playerIdx; }
    CharacterObject& getPlayer() { return getCharacter(playerIdx); }
    const CharacterObject& getPlayer() const { return getCharacter(playerIdx); }
    CharacterObject& getCharacter(int index) { return characters.at(index); }
    const CharacterObject& getCharacter(int index) const { return characters.at(index); }
    std::vector<CharacterObject>& getCharacters() { return characters; }
    const std::vector<CharacterObject>& getCharacters() const { return characters; }
    const std::vector<ItemObject>& getItems() const { return items; }
    /// The gems that are neither taken nor flying.
    const std::vector<Point>& getGems() const { return gems; }
    const FloatingObject& getFloatingObject(long long key) const { return floatingObjects.at(key); }
    const std::vector<PathSpriteInfo>& getPathPoints() const { return layout->pathPoints; }
    const std::vector<GlowSpriteInfo>& getGlowPoints() const { return layout->glowPoints; }

    // Bridges. A turn is applied at once; for 100 ms after that it is shown, and its riders wait.

    const std::vector<BridgeObject>& getBridges() const { return bridges; }
    const BridgeObject* getBridge(int index) const { return &bridges.at(index); }
    /// The index of the bridge that `segment` is a side of.
    int getBridgeKey(const plib::Segment* segment) const { return layout->bridgeKeys.at(segment); }
    /// The bridge under the player, or else the first that it will reach.
    int getFocusedBridge() const { return focusedBridge; }
    bool isBridgeFrozen(int index) const { return frozenBridges.contains(index); }
    /// Whether the bridge would turn anticlockwise, which is the way the player goes round its centre.
    bool calcRotationDirection(int index) const;
    /// Turns a bridge, frozen or not. No other turn may be running.
    void rotateBridge(int index);
    int getRotatingBridge() const { return rotatingBridge; }
    /// How much of the running turn has been shown, in radians anticlockwise.
    float getRotationAngle() const { return rotationAngle; }
    bool isCharacterRotating(int id) const { return rotatingCharacters.contains(id); }
    /// Where to draw a rider of the running turn.
    Point makeRotatingCharacterPos(int id) const;

    // The paths.

    const Junctions& getJunctions() const { return junctions; }
    /// The end of its segment that the character is heading for.
    static Point findTargetPoint(const CharacterObject& character);
    /// The end of `segment` that is not `end`.
    static Point findAnotherPoint(const plib::Segment* segment, const Point& end);
    /// The segment that goes on from `segment` at `end`; null at a dead end.
    const plib::Segment* findAnotherSegment(const plib::Segment* segment, const Point& end) const;
    /// Whether the character's path leads to the player's segment.
    bool forwardSearch(const CharacterObject& character) const;
    /// Whether the player is close behind the character. How far back it looks, 2 to 6 segments, is chance.
    bool backwardSearch(const CharacterObject& character) const;

    /// Sets or renews a buff, and reports it.
    void attachBuff(CharacterObject& character, BuffType buff, int ms);

    // The callbacks. All but the last must be bound before the first frame or button press.

    std::function<void(CharacterObject& killer)> onPlayerKilled;
    /// The last gem is taken and nothing is flying. Fires once.
    std::function<void()> onLevelClear;
    /// For a gem that flew to the player, `place` is where it lay.
    std::function<void(Point place)> onGemTaken;
    /// A rune's buff is already attached.
    std::function<void(ItemObject& item)> onTakeItem;
    std::function<void(ItemObject& item)> onItemExpired;
    /// `phase` is a `TriggerPhase`. An enemy that turns about or warps reports only this, no new direction.
    std::function<void(CharacterObject& enemy, TriggerInfo& action, int phase)> onTriggeredEvent;
    /// Fires on every new segment, even one that goes straight on.
    std::function<void(int id)> onCharacterDirectionChanged;
    std::function<void(int bridge)> onBridgeRotateBegin;
    std::function<void(int bridge)> onBridgeRotateEnd;
    std::function<void(CharacterObject& character, BridgeObject* bridge)> onCharacterEnterBridge;
    std::function<void(CharacterObject& character, BridgeObject* bridge)> onCharacterLeaveBridge;
    std::function<void(CharacterObject& character, BuffType buff, bool hadBefore)> onBuffAttached;
    std::function<void(CharacterObject& character, BuffType buff)> onBuffExpired;
    std::function<void(MissileObject& missile)> onMissileAdded;
    std::function<void(int id)> onMissileRemoved;
    std::function<void(FloatingObject& object)> onFloatingObjectAdded;
    std::function<void(long long key, FloatingObjectType type)> onFloatingObjectRemoved;
    /// The pieces of the trail from the player to the focused bridge; none while it stands on a bridge.
    std::function<void(std::vector<PathSpriteInfo>& pieces)> onBridgeRouteChanged;

private:
    /// What stays as `init` leaves it. Segments are known by their addresses, so copies must share them.
    struct Layout {
        std::deque<plib::Segment> segments; ///< the plain and warp paths; bridges have their own
        std::unordered_map<const plib::Segment*, int> bridgeKeys;
        std::unordered_map<Point, WarpTarget> warpTargets;
        std::vector<PathSpriteInfo> pathPoints;
        std::vector<GlowSpriteInfo> glowPoints;
    };

    /// One step of a walk along the paths: a segment, and the end of it that the walk is heading for.
    struct Heading {
        const plib::Segment* segment = nullptr;
        Point end;
    };

    using WarpPaths = std::map<int, std::vector<const plib::Segment*>>;

    // PlayBoardSetup.cpp
    Point toBoardPoint(plib::MiniPoint cell, bool horizontal) const;
    plib::Segment makeEdge(plib::MiniPoint cell, bool horizontal) const;
    void init_paths(const MapData* data);
    void addPaths(const MapData::CellMap<PathInfo>& paths, bool horizontal, WarpPaths& warpPaths);
    void addBridges(const MapData::CellMap<PathInfo>& paths, bool horizontal);
    void addBridge(const plib::Segment& first, const plib::Segment& second);
    std::vector<Point> collectJunctionPoints() const;
    bool isOnBoundary(const Point& point) const;
    WarpTarget makeWarpTargetForBoundary(const Point& point) const;
    void linkWarpPair(int id, const std::vector<const plib::Segment*>& paths);
    void refuseDeadEnds() const;
    void addCharacter(plib::MiniPoint cell, const CharacterInfo& info);
    void addItem(const Point& position, const ItemInfo& info);
    void addItem(plib::MiniPoint cell, const ItemInfo& info, bool horizontal);
    void refuseUnplayable() const;
    void init_spritepts();
    void init_gems();

    // PlayBoard.cpp
    void updateCharacter(CharacterObject& character, long long now, float dt);
    void updateItems(float dt);

    // PlayBoardMovement.cpp
    void move(CharacterObject& character, float dt);
    void passJunction(CharacterObject& character, float dt);
    void crossBridgeBorder(CharacterObject& character, int from, int to);

    // PlayBoardRoute.cpp
    static Heading headingOf(const CharacterObject& character);
    static Heading reversed(const Heading& heading);
    Heading stepAhead(const Heading& heading) const;
    int longestWalk() const;
    std::optional<int> stepsToPlayer(Heading heading, int limit) const;
    std::optional<Heading> findBridgeAhead(std::vector<const plib::Segment*>* passed = nullptr) const;
    int findFocusedBridge();
    void handleBridgeRoute(bool reversing);
    std::vector<PathSpriteInfo> makeRoutePieces(bool reversing) const;

    // PlayBoardBridges.cpp
    int bridgeOf(const plib::Segment* segment) const;
    void carryRider(CharacterObject& rider, const BridgeObject& bridge, bool anticlockwise);
    void swapOpenSides(BridgeObject& bridge);
    void updateBridgeTurn(long long now);
    void freezeBridge(int index, CharacterObject& freezer);
    void thawBridges(float dt);

    // PlayBoardTriggers.cpp
    static std::vector<TriggerInfo> makeTriggers(CharacterType type);
    void trigger(long long now, CharacterObject& character, TriggerInfo& action);
    void fadePhantom(long long now, const CharacterObject& phantom, TriggerInfo& action) const;
    void armOrStrike(long long now, CharacterObject& enemy, TriggerInfo& action, int roll);
    void strike(CharacterObject& enemy, TriggerInfo& action);
    void turnBridgeUnderfoot(long long now, CharacterObject& enemy, TriggerInfo& action);
    void turnAbout(long long now, CharacterObject& enemy, TriggerInfo& action, int roll);
    void warpBehindPlayer(long long now, CharacterObject& enemy, TriggerInfo& action, int roll);
    void fireMissile(long long now, CharacterObject& shooter, TriggerInfo& action);

    // PlayBoardCollisions.cpp
    void detectCollision();
    void banishEnemiesHitByMissiles();
    CharacterObject* findTouchingEnemy();
    void killPlayer(CharacterObject& killer, bool byContact);
    void banishEnemy(CharacterObject& enemy);
    std::optional<Point> removeGemWithin(float reach);
    bool isWithinReach(const ItemObject& item, float reach) const;
    void collectByTouch();
    void pullByMagnet();
    void launch(const FloatingObject& object);
    void updateFloatingObjects(float dt);
    void land(const FloatingObject& object);
    void takeItem(ItemObject& item);
    void handleRuneEffect(ItemType type);
    void clearIfNothingIsLeft();

    int rows = 0;
    int cols = 0;
    std::shared_ptr<Layout> layout = std::make_shared<Layout>();
    /// The plain and warp paths, and of each bridge the two sides that are open.
    Junctions junctions;

    bool enabled = false;
    bool dead = false;
    bool cleared = false;
    long long lastUpdateTime = 0;

    int playerIdx = -1;
    std::vector<CharacterObject> characters;
    std::vector<ItemObject> items;
    std::vector<Point> gems;
    std::map<long long, FloatingObject> floatingObjects;

    std::vector<BridgeObject> bridges;
    std::map<int, float> frozenBridges; ///< seconds left, by index
    int focusedBridge = NO_BRIDGE;
    /// The player's segment and those that follow, up to the focused bridge.
    std::vector<const plib::Segment*> route;

    int rotatingBridge = NO_BRIDGE;
    long long rotationStart = 0;
    float rotationTarget = 0;
    float rotationAngle = 0;
    std::set<int> rotatingCharacters;
};
