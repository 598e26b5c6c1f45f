/*
 * Runs the endless animation of the lobby's title. In each round sparks fade in around it, wait
 * for the gathering to end, and are thrown outwards as the title bounces. titleParticles carries
 * them from playAnimationAppear to playAnimationThrow, so the two must alternate in that order.
 * The row of dots pulses on its own.
 */
#include "Game/menus/MainScene.h"

#include "Game/framework/Motion.h"
#include "Game/menus/TitleScreen.h"
#include "engine/scene/Sprite.h"
#include "plib/Numeric.h"
#include "plib/Random.h"

using engine::Node;
using engine::Vec2;
using plib::randf;
namespace act = engine::act;

namespace {

/// Where the sparks gather, from the middle of the screen.
constexpr Vec2 SPARK_PLACES[] = {{320, -100},  {400, -40},  {400, 30},   {380, 70},   {350, 110},
                                 {-310, -100}, {-390, -40}, {-360, 30},  {-340, 70},  {-300, 120},
                                 {300, 160},   {200, 220},  {-140, 160}, {-200, 140}, {-200, -130},
                                 {-140, -140}, {-70, -130}, {30, -120},  {140, -130}, {200, -140},
                                 {-160, -105}, {-40, -110}, {60, -105},  {210, -110}, {270, 140},
                                 {180, 200},   {-95, 125},  {-180, 100}, {-220, 100}, {-250, 105}};
constexpr float SPARK_JITTER = 6;
constexpr int SPARK_Z = 1;

// The slowest spark needs 0.25 + 1.75 = 2 seconds to fade in, so a shorter time would throw some
// before they are fully visible.
constexpr float GATHERING_TIME = 2;
constexpr float FLIGHT_TIME = 2;
// Shorter than the flight, so a spark is invisible for the last half second before it is removed.
constexpr float FADING_TIME = 1.5f;
/// How far a spark flies, as a multiple of its distance from the middle.
constexpr float FLIGHT_REACH = 2.5f;

/// Each dot swells a little later than its left neighbour, so that a pulse runs along the row.
void pulse(Node* dot, int index)
{
    constexpr float LAG = 0.1f;
    const float scale = dot->getScale();
    // The two waits add up to the same time for every dot, which keeps the loops in step. With 3
    // dots, the first waits 0 and 0.3 seconds, the last 0.2 and 0.1.
    dot->runAction(motion::loop({act::wait(LAG * static_cast<float>(index)), act::scaleTo(1, 1.33f * scale),
                                 act::scaleTo(1, 0.75f * scale),
                                 act::wait(LAG * static_cast<float>(TitleScreen::DOT_COUNT - index))}));
}

Node* createSpark(Vec2 place)
{
    Node* spark = engine::Sprite::createFromFrame("intro_p0.png");
    spark->setPosition(place + motion::jitter(SPARK_JITTER));
    spark->setOpacity(0);
    spark->setRotation(randf(360));
    spark->setScale(0.6f + randf(0.8f));

    // Between half a turn and one and a half, so the spin covers 180 to 540 degrees in either
    // sense.
    const float turns = 0.5f + plib::intpolu(0, 1, randf(1));
    const float sense = plib::rand(1) == 0 ? -1 : 1;
    spark->runAction(motion::spin(2, 360 * turns * sense));
    spark->runAction(act::fadeIn(0.25f + randf(1.75f)));
    return spark;
}

} // namespace

void MainScene::initTitle(Node* layer)
{
    const TitleScreen screen = TitleScreen::addTo(layer);
    screen.title->runAction(motion::loop({act::call([this] { onTitleAppear(); }), act::wait(GATHERING_TIME),
                                          act::call([this] { onTitleThrow(); }), motion::bounce()}));
    for (int i = 0; i < TitleScreen::DOT_COUNT; ++i)
        pulse(screen.dots.at(i), i);
}

void MainScene::playAnimationAppear()
{
    // Drops only the pointers of the last round. The sparks remove themselves when their flight is
    // over.
    titleParticles.clear();
    for (const Vec2 place : SPARK_PLACES) {
        Node* spark = createSpark(getVisibleSize().center() + place);
        getLayer(LAYER_BACKGROUND)->addChild(spark, SPARK_Z);
        titleParticles.push_back(spark);
    }
}

void MainScene::playAnimationThrow()
{
    for (Node* spark : titleParticles) {
        // The distance flown grows with the distance from the middle: a spark at (320, -100) moves
        // by (800, -250) and ends at (1120, -350).
        const Vec2 outwards = spark->getPosition() - getVisibleSize().center();
        spark->runAction(act::sequence(
            {act::together({act::moveBy(FLIGHT_TIME, outwards * FLIGHT_REACH), act::fadeOut(FADING_TIME)}),
             act::removeSelf()}));
    }
}
