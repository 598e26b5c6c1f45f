/*
 * Draws the sky behind the level choice and lets meteors cross it. Three strips are added once,
 * under tags by which scrollBackground finds them again and shifts them with the carousel. A
 * delayed task starts a repeating one, and its ticks launch meteors that remove themselves at the
 * end of their flight.
 */
#include "Game/menus/LevelScene.h"

#include "Game/framework/Motion.h"
#include "Game/framework/Placement.h"
#include "Game/framework/StarBackdrop.h"
#include "plib/Numeric.h"
#include "plib/Random.h"

using engine::Node;
using engine::Vec2;
namespace act = engine::act;

namespace {

/// A fifth of each strip lies left of the screen, for when the carousel is pulled beyond its start.
constexpr Vec2 STRIP_ANCHOR{0.2f, 0.5f};

constexpr long long METEOR_TIMER_DELAY_MS = 1000;
constexpr long long METEOR_PERIOD_MS = 600;
/// That of a meteor of size 1. Larger ones seem nearer, and are faster by as much.
constexpr float METEOR_FLIGHT_MS = 10'000;
// Fixed, while the slope of the flight depends on the screen: at a height of 720 a meteor goes
// 1260 left and 1620 down, about 52 degrees.
constexpr float METEOR_ROTATION = -50;

/// Its head is at its origin.
Node* createMeteor()
{
    Node* meteor = Node::create();
    meteor->setRotation(METEOR_ROTATION);
    // The anchor puts the left edge of both parts at the meteor's origin, so that they turn and
    // scale about the head.
    const auto addPart = [meteor](const char* frameName) {
        Node* part = addSprite(meteor, frameName);
        part->setAnchor({0, 0.5f});
        return part;
    };

    Node* glow = addPart("bg_meteor0.png");
    glow->setColor({255, static_cast<std::uint8_t>(255 - plib::rand(80)), 255});
    glow->runAction(motion::loop({act::fadeTo(1, 16), act::fadeIn(1)}));
    addPart("bg_meteor1.png");
    return meteor;
}

} // namespace

void LevelScene::initBackground(Node* layer)
{
    const auto addStrip = [layer](Node* strip, Strip tag) {
        strip->setAnchor(STRIP_ANCHOR);
        layer->addChild(strip, 0, tag);
    };
    addStrip(backdrop::createSky(), SKY);
    addStrip(backdrop::createStarField("bg_star1.png", 40), FAR_STARS);
    addStrip(backdrop::createStarField("bg_star0.png", 30), NEAR_STARS);

    runDependentTask(this, METEOR_TIMER_DELAY_MS, [this](Node*) { startMeteorTimer(); });
}

void LevelScene::scrollBackground(float carouselOffset)
{
    // The strips must have been added by initBackground. The nearer one moves faster, which gives
    // depth: an offset of -500 shifts them by -20, -30 and -40.
    const Node* layer = getLayer(LAYER_BACKGROUND);
    layer->findChild(SKY)->setX(carouselOffset * 0.04f);
    layer->findChild(FAR_STARS)->setX(carouselOffset * 0.06f);
    layer->findChild(NEAR_STARS)->setX(carouselOffset * 0.08f);
}

void LevelScene::startMeteorTimer()
{
    DependentTask timer(this, METEOR_PERIOD_MS, [this](Node*) { onMeteorTimer(); });
    timer.repeat = true;
    runDependentTask(timer);
}

void LevelScene::onMeteorTimer()
{
    // The timer goes on while the scene is not active, but such a tick is dropped and not made up
    // for later.
    if (isActivated())
        playAnimationMeteor();
}

void LevelScene::playAnimationMeteor()
{
    const engine::Size screen = getVisibleSize();
    const Vec2 start{400 + plib::randf(screen.width), screen.height + 100};
    const Vec2 end{start.x - 1.75f * screen.height, -800};
    // Most are small.
    const float size = plib::intpold(0.25f, 1.75f, plib::randf(1));

    // A size of 0.25 is drawn at a scale of 0.125 and takes 40 seconds, one of 1.75 at 0.875 takes
    // about 5.7.
    Node* meteor = addAt(getLayer(LAYER_BACKGROUND), createMeteor(), start);
    meteor->setScale(size / 2);
    runDependentTask(
        meteor, static_cast<long long>(METEOR_FLIGHT_MS / size),
        [start, end](Node* node, float t) { stepMeteor(node, start, end, t); }, removeMeteor);
}

void LevelScene::stepMeteor(Node* meteor, Vec2 start, Vec2 end, float t)
{
    meteor->setPosition(start + (end - start) * t);
}
