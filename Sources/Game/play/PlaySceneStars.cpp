// A star's flight from the board to its slot, and the end of one that was not taken in time.

#include "Game/play/PlayScene.h"

#include "Game/framework/Helper.h"
#include "Game/framework/Motion.h"
#include "plib/Random.h"

#include <set>

using engine::Node;
using engine::OPAQUE;
using engine::Vec2;
using plib::intpold;
using plib::intpolu;
using namespace motion;
namespace act = engine::act;

// The state of one flight, kept apart from the scene so that several stars can be under way at
// once.
struct PlayScene::StarFlight {
    // In world coordinates.
    Vec2 start;
    Vec2 end;
    /// Carries the star and its trail.
    Node* carrier = nullptr;
    Node* trail = nullptr;
    /// The game time after which it may drop the next spark.
    long long nextSparkTime = 0;

    /// It gathers speed all the way.
    Vec2 takeStarFlightPath(float progress) const
    {
        // Both axes use the same curve and progress, so the path is a straight line and only the
        // speed changes.
        return {intpold(start.x, end.x, progress), intpold(start.y, end.y, progress)};
    }
};

namespace {

constexpr long long FLIGHT_MS = 1000;
// The gap is drawn anew after each spark, which keeps the trail irregular.
constexpr unsigned LONGEST_SPARK_GAP_MS = 50;
constexpr float LANDING_FADE_SECONDS = 0.1f;

// Sparks belong to the layer and not to the carrier, so they stay where they fell and outlive the
// flight.
void dropSpark(Node* layer, Vec2 position)
{
    Node* spark = addSprite(layer, "ani_star_p3.png", position + jitter(15));
    spark->setRotation(plib::randf(360));
    spark->setScale(0.6f + plib::randf(0.4f));
    spark->runAction(fadeAway(1));
}

void addShockWave(Node* layer, Vec2 position)
{
    Node* wave = addSprite(layer, "ani_star_a2.png", position);
    wave->setScale(0);
    wave->runAction(act::together({act::scaleTo(0.5f, 3), fadeAway(0.5f)}));
}

} // namespace

void PlayScene::playAnimationTakeStar(int itemId, int slot)
{
    Node* layer = getLayer(LAYER_INTERFACE);
    // The item's position is converted once, here, so the flight no longer depends on the item's
    // node. The result is used as a position in the interface layer, whose coordinates must
    // therefore agree with the world's. An unknown item or slot throws.
    StarFlight flight{.start = getBoardLayer(LAYER_ITEM)->toWorld(itemNodes.at(itemId)->getPosition()),
                      .end = starSlotPositions.at(slot),
                      .nextSparkTime = getGameTime()};
    addAt(layer, createParticleTakeStar(), flight.start);

    flight.carrier = addAt(layer, Node::create(), flight.start);
    flight.trail = addSprite(flight.carrier, "ani_star_a1.png");
    // The anchor near the left end pins the trail's head to the star, and the picture stretches
    // out from there. Turned along `backwards`, it points to where the star came from: a flight
    // from (100, 100) to (100, 400) gives (0, -300).
    flight.trail->setAnchor({0.05f, 0.5f});
    const Vec2 backwards = flight.start - flight.end;
    flight.trail->setRotation(sxlib::toDegree(Point(backwards.x, backwards.y).angle()));
    addSprite(flight.carrier, "item_star.png");
    addShockWave(layer, flight.start);

    // Both callbacks run after this function has returned, and the time of the next spark must
    // persist between updates, so they share one flight on the heap.
    const auto shared = std::make_shared<StarFlight>(flight);
    runDependentTask(
        flight.carrier, FLIGHT_MS, [this, shared](Node*, float p) { updateTakeStarFlight(*shared, p); },
        [this, shared, slot](Node*) { finishTakeStarFlight(*shared, slot); });
}

void PlayScene::updateTakeStarFlight(StarFlight& flight, float progress)
{
    // At most one spark falls per update, however long the frame. Game time is used, so sparks
    // wait whenever that clock stands still.
    if (getGameTime() > flight.nextSparkTime) {
        flight.nextSparkTime = getGameTime() + plib::rand(LONGEST_SPARK_GAP_MS);
        dropSpark(getLayer(LAYER_INTERFACE), flight.carrier->getPosition());
    }
    motion::setOpacity(flight.trail, intpolu(0, OPAQUE, progress));
    flight.carrier->setPosition(flight.takeStarFlightPath(progress));
}

void PlayScene::finishTakeStarFlight(const StarFlight& flight, int slot)
{
    flight.carrier->setPosition(flight.end);
    // The carrier has no picture of its own, so star and trail are faded one by one; the carrier
    // is removed when they are done. The slot is filled at once, under the fading star.
    for (Node* part : flight.carrier->getChildren())
        part->runAction(act::fadeOut(LANDING_FADE_SECONDS));
    flight.carrier->runAction(removeAfter(LANDING_FADE_SECONDS));
    fillStarSlot(slot);
}

/// Lights the slots up to this one, and stamps its star in.
void PlayScene::fillStarSlot(int slot)
{
    Node* slots = getLayer(LAYER_INTERFACE)->findChild(HUD_STAR_SLOTS);
    std::set<int> filled;
    // Landing in slot 1 gives {0, 1}, so a slot before it is lit even if its own star has not
    // landed yet.
    for (int i = 0; i <= slot; ++i)
        filled.insert(i);
    Helper::setInactiveChild(slots, TAG_SLOT_EMPTY, STAR_SLOT_COUNT, filled);
    Helper::setActiveChild(slots, TAG_SLOT_FILLED, STAR_SLOT_COUNT, filled);

    Node* star = slots->findChild(TAG_SLOT_FILLED + slot);
    animate(star, 500, [](Node* node, float p) { stamp(node, p, 0.8f, 0.75f); });
    // Shake, sound and particles follow at 300, 350 and 400 ms, all inside the 500 ms of the
    // stamp, and have to move with its curve.
    after(this, 300, [this] { playAnimationShakeScreen(); });
    after(star, 350, [] { playSound("snd_star_stamp.mp3"); });
    after(star, 400, [this, slots, star] { addAt(slots, createParticleTakeStar(), star->getPosition()); });
}

void PlayScene::playAnimationDestoryStar(Node* item)
{
    const auto shrink = [](Node* node, float p) { node->setScale(intpolu(1, 0, p)); };
    animate(item, 500, shrink, [this, item] {
        // The particles take their place from the item, so they are added before it is removed.
        // The item's layer and the top layer must share coordinates.
        addAt(getBoardLayer(LAYER_TOP), createParticleDestroyStar(), item->getPosition());
        item->removeFromParent();
    });
}
