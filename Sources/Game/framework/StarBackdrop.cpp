/*
 * Builds a drifting night sky from strips that are twice as wide as the distance they scroll, with
 * the right half repeating the left. addDriftingSpace adds each strip to the layer and starts a
 * repeating task that slides it left by one half, so the jump back to the start is not seen. Some
 * star fields also blink by actions of their own, or flash through a second task on the same
 * strip.
 */
#include "Game/framework/StarBackdrop.h"

#include "Game/framework/Motion.h"
#include "Game/framework/Placement.h"
#include "LibSxkit/BaseScene.h"
#include "engine/app/Director.h"
#include "engine/scene/Sprite.h"
#include "plib/Numeric.h"
#include "plib/Random.h"

using engine::Node;
using engine::Sprite;
using engine::Vec2;
namespace act = engine::act;

namespace backdrop {
namespace {

constexpr const char* SKY_FILE = "bg_play.jpg";
constexpr unsigned HALF_FIELD_WIDTH = 2048;
constexpr unsigned FIELD_HEIGHT = 1002;

constexpr int FLASHING_FIELDS = 3;
constexpr long long FLASH_PERIOD_MS = 6000;

/// What makes the stars of one field special. It is given both twins, which must look alike.
using PairStyle = void (*)(std::initializer_list<Node*> twins);

// The anchor at the left edge makes x = 0 the start of the scroll, and strips of different heights
// stay centred on the screen.
Node* createStrip(engine::Size half)
{
    Node* strip = Node::create();
    strip->setSize({2 * half.width, half.height});
    strip->setAnchor({0, 0.5f});
    strip->setPosition(0, engine::visibleSize().height / 2);
    return strip;
}

Node* createField(const char* frameName, int pairs, PairStyle style)
{
    Node* field = createStrip({HALF_FIELD_WIDTH, FIELD_HEIGHT});
    for (int i = 0; i < pairs; ++i) {
        const Vec2 place{static_cast<float>(plib::rand(HALF_FIELD_WIDTH)),
                         static_cast<float>(plib::rand(FIELD_HEIGHT))};
        Node* star = addSprite(field, frameName, place);
        // The twin must match its star in height, scale and style, or the star would visibly
        // change when the strip jumps back.
        Node* twin = addSprite(field, frameName, place + Vec2(HALF_FIELD_WIDTH, 0));
        star->setScale(static_cast<float>(30 + plib::rand(70)) / 100);
        twin->setScale(star->getScale());
        style({star, twin});
    }
    return field;
}

void shineSteadily(std::initializer_list<Node*> twins)
{
    // The sum cannot pass 255, so it fits the byte.
    const auto opacity = static_cast<std::uint8_t>(105 + plib::rand(150));
    for (Node* star : twins)
        star->setOpacity(opacity);
}

void blink(std::initializer_list<Node*> twins)
{
    constexpr float REST = 3;
    // Drawn once for both twins, so they blink together. The delay shifts the phase but not the
    // length of a round: with 1 s it is 1 + 0.5 + 0.5 + 2 = 4 s.
    const float delay = plib::randf(REST);
    for (Node* star : twins)
        star->runAction(
            motion::loop({act::wait(delay), act::fadeOut(0.5f), act::fadeIn(0.5f), act::wait(REST - delay)}));
}

void stayDark(std::initializer_list<Node*> twins)
{
    for (Node* star : twins)
        star->setOpacity(0);
}

void scrollStarLayer(Node* strip, float progress)
{
    // A field 4096 wide goes from x = 0 through -1024 at half progress to -2048, where the right
    // half covers what the left did at first.
    strip->setX(-progress * strip->getSize().width / 2);
}

/// Up over the first quarter of the period, down over the second, and dark for the rest.
void twinkleStarLayer(Node* field, float progress)
{
    const float quarters = 4 * progress;
    // The distance from 1 is 1 at progress 0, 0 at 0.25 and 1 again at 0.5, which gives dark,
    // opaque, dark.
    const float opacity = plib::intpol(engine::OPAQUE, 0, std::abs(quarters - 1));
    motion::setOpacity(field, opacity);
}

void repeat(BaseScene& scene, Node* node, void (*step)(Node*, float), long long periodMs,
            long long delayMs = 0)
{
    DependentTask task(node, periodMs, step);
    task.repeat = true;
    task.delay = delayMs;
    scene.runDependentTask(task);
}

} // namespace

Node* createSky()
{
    Sprite* left = Sprite::createFromFile(SKY_FILE);
    const engine::Size size = left->getSize();
    Node* sky = createStrip(size);
    addAt(sky, left, size.center());
    addAt(sky, Sprite::createFromFile(SKY_FILE), size.center() + Vec2(size.width, 0));
    return sky;
}

Node* createStarField(const char* frameName, int pairs)
{
    return createField(frameName, pairs, shineSteadily);
}

void addDriftingSpace(BaseScene* scene, Node* layer)
{
    const auto drift = [&](Node* strip, long long periodMs) {
        layer->addChild(strip);
        repeat(*scene, strip, scrollStarLayer, periodMs);
    };
    drift(createSky(), 100'000);
    // A shorter period means a faster drift: 2048 units in 60 s is about 34 a second, and in 40 s
    // about 51.
    drift(createStarField("bg_star1.png", 40), 60'000);
    drift(createField("bg_star0.png", 30, blink), 40'000);
    for (int i = 0; i < FLASHING_FIELDS; ++i) {
        Node* field = createField("bg_star3.png", 80, stayDark);
        drift(field, 80'000);
        // The delays are 0, 2000 and 4000 ms, so the fields flash in turn. Their stars start dark
        // because a delayed field would otherwise show before its first flash.
        repeat(*scene, field, twinkleStarLayer, FLASH_PERIOD_MS, i * FLASH_PERIOD_MS / FLASHING_FIELDS);
    }
}

} // namespace backdrop
