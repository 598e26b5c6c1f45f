// Stepping the board, and making the scene graph agree with it.

#include "Game/play/PlayScene.h"

#include "Game/framework/Helper.h"
#include "Game/framework/Motion.h"

using namespace motion;

namespace {

/// How near the player comes to a piece of its route before that goes, in points.
constexpr float ROUTE_REACH = 7.6f;
constexpr float MARKER_DEGREES_PER_SECOND = 90;

} // namespace

// Runs once per frame. A disabled board is neither stepped nor mirrored, so the pictures stay as
// they are while the level is paused.
void PlayScene::update(float dt)
{
    if (!board.isEnabled())
        return stopLevelClock();

    // The clock starts again with the first frame after a pause, but not for a dead player.
    if (levelClock.isStopped() && !board.isDead())
        levelClock.resume();
    // Comes before the mirroring, so that the pictures show this frame's state and not the last
    // one's.
    board.update(dt);

    mirrorCharacters();
    mirrorBridges();
    mirrorItemTimers();
    mirrorFloatingObjects();
    // Compares positions of nodes, so it has to come after `mirrorCharacters` has moved the
    // player.
    shortenRoute();
    if (isTutorial())
        updateTutorialEvent();
    else
        updateElapsedTime();
}

// May be called repeatedly, as `update` does in each frame of a pause.
void PlayScene::stopLevelClock()
{
    if (!levelClock.isStopped())
        levelClock.stop();
}

void PlayScene::mirrorCharacters()
{
    for (const CharacterObject& character : board.getCharacters()) {
        const int id = character.id;
        // On a turning bridge a character is carried round, and the board works out its place from
        // the turn.
        const Point place =
            board.isCharacterRotating(id) ? board.makeRotatingCharacterPos(id) : character.position;
        characterNodes.at(id)->setPosition(toSpritePos(place));
        for (const MissileObject& missile : character.missiles)
            missileNodes.at(missile.id)->setPosition(toSpritePos(missile.position));
        updateCharacter(character);
    }
    // Comes after the loop, which has just given the player its new position.
    for (Node* marker : {playerMarkerA, playerMarkerB})
        marker->setPosition(getPlayerNode()->getPosition());
}

void PlayScene::updateCharacter(const CharacterObject& character)
{
    if (character.type != CHAR_PHANTOM)
        return;
    // A phantom must have a trigger, and the last one holds its visibility. The cast prevents a
    // whole-number division, which would give 0 for any value below `PHANTOM_OPAQUE`.
    const float visibility =
        static_cast<float>(character.triggers.back().value) / TriggerInfo::PHANTOM_OPAQUE;
    motion::setOpacity(characterNodes.at(character.id), visibility * engine::OPAQUE);
}

void PlayScene::setCharacterDirection(int id)
{
    characterNodes.at(id)->setRotation(rotationOf(board.getCharacter(id)));
}

void PlayScene::mirrorBridges()
{
    if (shownFocusedBridge != board.getFocusedBridge()) {
        // The old bridge must be switched off before `shownFocusedBridge` is overwritten.
        showFocus(shownFocusedBridge, false);
        shownFocusedBridge = board.getFocusedBridge();
        showFocus(shownFocusedBridge, true);
    }

    if (const int turning = board.getRotatingBridge(); turning != NO_BRIDGE) {
        bridgeNodes.at(turning)->setRotation(turningBaseRotation + sxlib::toDegree(board.getRotationAngle()));
    } else if (turningBridge != NO_BRIDGE) {
        // The first frame after a turn sets exactly 0 or 90 by the orientation. Turns therefore do
        // not add up: a bridge turned from 90 to 180 goes back to 0, its resting value.
        bridgeNodes.at(turningBridge)->setRotation(restingRotationOf(*board.getBridge(turningBridge)));
        // Makes the step above happen once per turn.
        turningBridge = NO_BRIDGE;
    }
}

void PlayScene::showFocus(int bridge, bool focused)
{
    // The looks are chosen by index from `TAG_LOOK_OFF` on, so `TAG_LOOK_ON` must be the very next
    // tag.
    Helper::setActiveChild(bridgeNodes.at(bridge), TAG_LOOK_OFF, 2, {focused ? 1 : 0});
}

void PlayScene::setFocusedBridgeEffect(int bridge)
{
    // The first tutorial map does not speak of bridges yet.
    if (isTutorial() && levelIndex == 0)
        return;

    // True means anticlockwise, here and in `effectDirection`.
    const bool anticlockwise = board.calcRotationDirection(bridge);
    // Many events lead here without changing anything. Keeping the sprite then lets it spin on
    // instead of starting anew.
    if (effectSprite) {
        if (effectBridge == bridge && effectDirection == anticlockwise)
            return;
        effectSprite->removeFromParent();
    }
    effectBridge = bridge;
    effectDirection = anticlockwise;
    effectSprite = addSprite(getBoardLayer(LAYER_EFFECT),
                             anticlockwise ? "eff_bridge_anticlockwise.png" : "eff_bridge_clockwise.png",
                             bridgeNodes.at(bridge)->getPosition());
    effectSprite->runAction(spin(1, anticlockwise ? -MARKER_DEGREES_PER_SECOND : MARKER_DEGREES_PER_SECOND));
}

void PlayScene::mirrorItemTimers()
{
    for (const ItemObject& item : board.getItems()) {
        // Items with a negative `remaining` are passed over and need no timer. Multiplying first
        // keeps the fraction even in whole numbers: 100 * 250 / 1000 is 25, while 250 / 1000 would
        // be 0.
        if (item.active && item.remaining >= 0)
            itemTimerNodes.at(item.id)->setPercentage(100 * item.remaining / item.lifetime);
    }
}

void PlayScene::mirrorFloatingObjects()
{
    for (const long long key : floatingObjects) {
        const FloatingObject& object = board.getFloatingObject(key);
        const engine::Vec2 position = toSpritePos(object.position);
        // The key of a floating gem is also its key in `gemNodes`; an item is found by its index
        // instead.
        if (object.type == FLOATING_GEM) {
            gemNodes.at(key)->setPosition(position);
            continue;
        }
        itemNodes.at(object.itemIndex)->setPosition(position);
        // Not every item has a timer, hence `find` and not `at`.
        if (const auto timer = itemTimerNodes.find(object.itemIndex); timer != itemTimerNodes.end())
            timer->second->setPosition(position);
    }
}

void PlayScene::shortenRoute()
{
    if (routeSprites.empty())
        return;
    // The last piece is the next one the player reaches. At most one goes per frame: a gap of (3,
    // 4) has length 5, below 7.6, and removes it.
    const engine::Vec2 gap = routeSprites.back()->getPosition() - getPlayerNode()->getPosition();
    if (gap.length() < ROUTE_REACH) {
        routeSprites.back()->removeFromParent();
        routeSprites.pop_back();
    }
}
