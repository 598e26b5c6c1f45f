// The bursts of particles and sprites that effects are made of, the afterimages and the laser.

#include "Game/play/PlayScene.h"

#include "Game/framework/Motion.h"
#include "engine/app/Director.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RenderTexture.h"
#include "plib/Format.h"
#include "plib/Random.h"

using engine::Node;
using engine::Vec2;
using plib::make_str;
using plib::randf;
using namespace motion;
namespace act = engine::act;

namespace {

/// What tells one emitter from another. All send their particles out at once, in every direction.
struct Burst {
    const char* frameName = nullptr;
    // At an emission rate of 1000, the largest burst here, 40 particles, is out within about 0.04
    // seconds, so a count in this range still looks like a single pop.
    int count = 0;
    float life = 0;
    float speed = 0;
    float speedVariance = 0;
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    float tangentialVariance = 0;
    float size = 0;
    // Lets green and blue vary by up to 0.75 per particle while red is left alone, which spreads
    // the tints from the plain colour towards red.
    bool reddens = false;
    // Rows that end in FOLLOWS override this. In the others the particles stay where they were
    // sent out, even if the emitter moves on.
    engine::ParticlePositions positions = engine::ParticlePositions::Free;
};

constexpr auto FOLLOWS = engine::ParticlePositions::Relative;

// clang-format off
//                           frame                  count life   speed +-   radial tangential size reddens
constexpr Burst TEST        {"item_star.png",       15,   0.65f, 300,  100, -500,  -80,  0,   76,  true};
constexpr Burst TAKE_GEM    {"ptc_0.png",           40,   0.6f,  350,  50,  -1000, -160, -40, 76,  true,  FOLLOWS};
constexpr Burst DESTROY_STAR{"ani_star_p1.png",     5,    0.65f, 200,  50,  -400,  -80,  0,   40,  true};
constexpr Burst TAKE_STAR   {"ani_star_p2.png",     15,   0.7f,  300,  100, 0,     -80,  0,   60,  true};
constexpr Burst SHIELD_ON   {"ani_shield_ptc0.png", 20,   0.7f,  300,  50,  -400,  0,    0,   60,  false, FOLLOWS};
constexpr Burst SHIELD_OFF  {"ani_shield_ptc1.png", 20,   0.7f,  350,  50,  -400,  0,    0,   50,  false, FOLLOWS};
constexpr Burst MAGNET_OFF  {"ani_magnet_ptc1.png", 20,   0.7f,  350,  50,  -400,  0,    0,   50,  false, FOLLOWS};
constexpr Burst BORN        {"ani_born_p0.png",     8,    1,     110,  0,   0,     -80,  0,   80,  true};
constexpr Burst DEAD        {"ani_dead_p0.png",     16,   1.1f,  160,  80,  0,     -80,  0,   80,  true};
// clang-format on

constexpr float BURST_SECONDS = 0.6f;
// Applied by createParticleSpawn to both its flecks and its twinkles, so one tint colours the
// whole effect.
constexpr engine::Color SPAWN_TINT{255, 255, 128};

// In seconds. An afterimage takes 0.4 seconds to fade, so about ten of them overlap behind a
// character at any moment.
constexpr float AFTERIMAGE_INTERVAL = 0.04f;

// Added to the visible width, so a strip is always longer than the screen is wide: 800 visible
// gives 900.
constexpr int LASER_OVERHANG = 100;
constexpr int LASER_TILE_WIDTH = 10;
constexpr int WARNING_HEIGHT = 100;
// On a strip 900 long, the dashes start at 0, 180, 360, 540 and 720.
constexpr int WARNING_DASH_SPACING = 180;
// Also the height of the texture that createLaser paints into. Whatever part of a tile rises above
// it is cut off.
constexpr int BEAM_HEIGHT = 88;

// The emitter gets no timer of its own here. It has to be taken away by createBurst, by the group
// it is added to, or by the caller; otherwise it can go on sending out particles as old ones die.
Node* createEmitter(const Burst& burst)
{
    // Zero variance leaves the frame's own colours, as the shield and magnet bursts want.
    const float colorVariance = burst.reddens ? 0.75f : 0;
    return engine::ParticleEmitter::create(burst.frameName,
                                           {.totalParticles = burst.count,
                                            .emissionRate = 1000,
                                            .life = burst.life,
                                            .angleVariance = 360,
                                            .speed = burst.speed,
                                            .speedVariance = burst.speedVariance,
                                            .radialAcceleration = burst.radialAcceleration,
                                            .tangentialAcceleration = burst.tangentialAcceleration,
                                            .tangentialAccelerationVariance = burst.tangentialVariance,
                                            .startSize = burst.size,
                                            .startSpin = 40,
                                            .startSpinVariance = 40,
                                            .startColorVariance = {0, colorVariance, colorVariance, 0},
                                            .endColor = {1, 1, 1, 0},
                                            .additive = true,
                                            .positions = burst.positions});
}

/// An emitter that goes before its first particles die, and so shows a single burst.
Node* createBurst(const Burst& burst, float seconds = BURST_SECONDS)
{
    Node* emitter = createEmitter(burst);
    // The time has to stay below the preset's life. The default of 0.6 seconds suits lives from
    // 0.65 up; a preset with a shorter life must pass its own time.
    emitter->runAction(removeAfter(seconds));
    return emitter;
}

// One timer on the parent ends everything below it, including children that are added later, so
// sprites and emitters inside need no removal of their own.
Node* createGroupFor(float seconds)
{
    Node* group = Node::create();
    group->runAction(removeAfter(seconds));
    return group;
}

/// Angles that go round and round in uneven steps.
std::vector<float> scatteredAngles(int count)
{
    // A step is between 36 and 81 degrees, and the first angle is already one step on from zero.
    // The values are not wrapped: twelve of them run at least to 432 degrees, so they pass the
    // full circle and begin to fill the gaps of the first round. A count of zero gives an empty
    // list.
    std::vector<float> angles;
    for (float angle = 0; std::ssize(angles) < count;)
        angles.push_back(angle += PI / 5 + randf(PI / 4));
    return angles;
}

Node* addTwinkle(Node* parent, const std::string& frameName, Vec2 position, float delay)
{
    Node* twinkle = addSprite(parent, frameName, position);
    // Without this the sprite would stand there fully visible through the delay, before the fade
    // in starts.
    twinkle->setOpacity(0);
    twinkle->runAction(act::sequence({act::wait(delay), act::fadeIn(0.225f), act::fadeOut(0.225f)}));
    return twinkle;
}

// Ten rays stand 36 degrees apart at a distance of 140, each turned by its own angle. The emitter
// added with them ends only when the group does.
void addBornRays(Node* group)
{
    constexpr int RAYS = 10;
    group->addChild(createEmitter(BORN));
    for (int i = 0; i < RAYS; ++i) {
        const float angle = static_cast<float>(i) * 2 * PI / RAYS;
        addFleck(group, "ani_born_p1.png", 0.9f, polar(140, angle))->setRotation(sxlib::toDegree(angle));
    }
}

void addBornGlints(Node* group)
{
    // The delay of at most 0.2 seconds keeps the six glints from flashing together; the last is
    // dark again after 0.65 seconds.
    for (const float angle : scatteredAngles(6)) {
        const std::string frameName = make_str("ani_born_p%0.png", 2 + plib::rand(1));
        addTwinkle(group, frameName, polar(50, angle), randf(0.2f))->setScale(0.6f + randf(0.4f));
    }
}

// The image goes into the layer and not under the character, so it stays behind as the character
// moves on. Its position is copied from the character, which means that the layer must share the
// coordinates of the character's parent.
void emitAccelAfterimage(Node* layer, const Node* character)
{
    Node* image = addSprite(layer, "ani_accel_p0.png", character->getPosition() + jitter(20));
    image->setScale(2);
    image->setRotation(randf(360));
    image->runAction(fadeAway(0.4f));
}

// Asked for anew on each call, since the visible size is only known at run time.
int laserLength()
{
    return static_cast<int>(engine::visibleSize().width) + LASER_OVERHANG;
}

// Anchoring at the lower left corner makes x the left edge of a tile, so the first one starts
// flush with the strip. Tiles start at every x below the laser's length; the last may reach past
// it.
void tileAlongLaser(Node* strip, const char* frameName, int spacing, float y)
{
    for (int x = 0; x < laserLength(); x += spacing)
        addSprite(strip, frameName, {static_cast<float>(x), y})->setAnchor({0, 0});
}

} // namespace

// No removal timer is attached, so the emitter lasts until its owner removes it.
Node* PlayScene::createParticleTest()
{
    return createEmitter(TEST);
}

Node* PlayScene::createParticleTakeGem()
{
    // The gem's particles live 0.6 seconds, exactly the default time, so a shorter one is passed
    // to be gone before any of them dies.
    return createBurst(TAKE_GEM, 0.45f);
}

Node* PlayScene::createParticleDestroyStar()
{
    return createBurst(DESTROY_STAR);
}

Node* PlayScene::createParticleShieldOn()
{
    return createBurst(SHIELD_ON);
}

Node* PlayScene::createParticleShieldOff()
{
    return createBurst(SHIELD_OFF);
}

Node* PlayScene::createParticleMagnetOff()
{
    return createBurst(MAGNET_OFF);
}

Node* PlayScene::createParticleTakeStar()
{
    Node* group = createGroupFor(BURST_SECONDS);
    // The emitter comes 0.2 seconds into a group that lasts 0.6, so it shows for 0.4 seconds. That
    // is less than its particles' life of 0.7, and it needs no timer to remain a single burst.
    after(group, 200, [group] { group->addChild(createEmitter(TAKE_STAR)); });
    // Two kinds of sprite take turns around the circle.
    for (const int sixth : {0, 2, 4, 1, 3, 5})
        addFleck(group, make_str("ani_star_p%0.png", sixth % 2), BURST_SECONDS,
                 polar(200, static_cast<float>(sixth) * PI / 3))
            ->setScale(1.5f);
    return group;
}

Node* PlayScene::createParticleSpawn()
{
    constexpr int COUNT = 12;
    const auto style = [](Node* sprite) {
        sprite->setColor(SPAWN_TINT);
        sprite->setScale(0.8f + randf(0.4f));
    };

    // Long enough for the slowest twinkle: a delay of at most 0.525 + 0.525 seconds and 0.45
    // seconds of fading make exactly 1.5. Longer delays need a longer group.
    Node* group = createGroupFor(1.5f);
    for (const float angle : scatteredAngles(COUNT))
        style(addFleck(group, "ani_spawn_p0.png", 0.75f, polar(randomUpTo(100, 50), angle)));
    for (const float angle : scatteredAngles(COUNT)) {
        const std::string frameName = make_str("ani_spawn_p%0.png", 1 + plib::rand(3));
        const Vec2 position = polar(randomUpTo(45, 25), angle);
        style(addTwinkle(group, frameName, position, 0.525f + randf(0.525f)));
    }
    return group;
}

Node* PlayScene::createParticleMagnetOn()
{
    // Shared by the group and the streaks, so that the group goes just as the streaks have
    // finished.
    constexpr float SECONDS = 0.8f;
    Node* group = createGroupFor(SECONDS);
    for (int i = 0; i < 20; ++i) {
        const float angle = randf(2 * PI);
        const float scale = 0.6f + randf(0.4f);
        // The factor puts a streak anywhere between 90 and 150 from the middle.
        Node* streak =
            addFleck(group, "ani_magnet_ptc0.png", SECONDS, polar(150, angle) * (0.6f + randf(0.4f)));
        // The random scale applies to both axes, so each streak keeps the same narrow shape: a
        // scale of 0.8 gives 0.48 by 0.8.
        streak->setScale(0.6f * scale, scale);
        streak->setRotation(sxlib::toDegree(angle));
    }
    return group;
}

// The variance only adds to the radius: 100 with a variance of 20 gives distances from 100 to 120.
// Angles are drawn independently, so sprites may overlap. The ring has no timer, and the caller
// decides when it goes.
Node* PlayScene::createParticleRing(const char* frameName, int count, float radius, float radiusVariance)
{
    Node* ring = Node::create();
    for (int i = 0; i < count; ++i) {
        const float distance = radius + randf(radiusVariance);
        Node* sprite = addSprite(ring, frameName, polar(distance, randf(2 * PI)));
        motion::setOpacity(sprite, randomUpTo(55, 200));
        sprite->setScale(0.8f + randf(0.2f));
    }
    return ring;
}

// A light swells to 0.75 by 720 ms and is gone at 1200. The player's copy appears at 600 ms and
// needs 600 more to settle, so it reaches its final size just as the light vanishes. Change one of
// these times and the others have to follow.
Node* PlayScene::createParticleBorn()
{
    Node* group = Node::create();
    Node* light = addSprite(group, "ani_born_a0.png");
    light->setScale(0);
    animateAndRemove(light, 1200, [](Node* node, float p) {
        node->setScale(along(p, 0, {{0.6f, 0.75f}, {1, 0}}));
    });

    after(group, 600, [this, group] {
        group->addChild(createBornPlayerSprite());
        addBornRays(group);
    });
    after(group, 750, [group] { addBornGlints(group); });
    // This also ends the emitter from addBornRays and the player's copy, neither of which has a
    // removal of its own.
    after(group, INTRO_MS, [group] { group->removeFromParent(); });
    return group;
}

Node* PlayScene::createBornPlayerSprite()
{
    Node* copy = createPlayerCopy();
    copy->setScale(0);
    // Overshoots to full size at 200 ms, sinks to 0.7 at 400 and ends at the scale of the
    // character, so that the change from this copy to the real player is not seen as a jump.
    animate(copy, 600, [](Node* node, float p) {
        node->setScale(along(p, 0, {{1 / 3.f, 1}, {2 / 3.f, 0.7f}, {1, CHARACTER_SCALE}}));
    });
    return copy;
}

Node* PlayScene::createParticleDead()
{
    Node* group = Node::create();
    after(group, 400, [group] { group->addChild(createEmitter(DEAD)); });

    Node* copy = createPlayerCopy();
    copy->setScale(CHARACTER_SCALE);
    // The order of 1 keeps the copy in front of the blast and the emitter, although both are added
    // after it.
    group->addChild(copy, 1);
    animate(copy, DEATH_MS, [](Node* node, float p) {
        node->setScale(along(p, CHARACTER_SCALE, {{0.1f, 1.1f}, {1, 0, plib::intpolu}}));
    });

    // The three pictures grow through this common parent. The scale of the first multiplies with
    // it, so that one ends at 1.3 times 1.3, or 1.69, and the others at 1.3.
    Node* blast = addAt(group, Node::create(), {});
    blast->setScale(0);
    addSprite(blast, "ani_dead_a0.png")->setScale(1.3f);
    addSprite(blast, "ani_dead_a1.png");
    addSprite(blast, "ani_dead_a2.png");
    animate(blast, DEATH_MS, [](Node* node, float p) {
        motion::setOpacity(node, plib::intpol(engine::OPAQUE, 0, p));
        node->setScale(plib::intpol(0, 1.3f, p));
    });

    after(group, DEATH_MS, [group] { group->removeFromParent(); });
    return group;
}

// The returned node draws nothing; it only carries the loop. Removing it ends the trail, while
// images already dropped finish their fade in the layer. Both pointers are kept by the loop, so
// layer and character must outlive the driver.
Node* __createParticleAccel(Node* layer, Node* character)
{
    Node* driver = Node::create();
    driver->runAction(
        loop({act::wait(AFTERIMAGE_INTERVAL), act::call([=] { emitAccelAfterimage(layer, character); })}));
    return driver;
}

Node* PlayScene::createLaserWarning()
{
    // The placeholder gives the strip a definite size, which its tiles alone would not.
    Node* strip = sxlib::createPlaceHolder(engine::PixelSize{laserLength(), WARNING_HEIGHT}.toSize());
    tileAlongLaser(strip, "ani_laser_p1.png", LASER_TILE_WIDTH, 0);
    for (const float y : {15.f, 77.f})
        tileAlongLaser(strip, "ani_laser_p0.png", WARNING_DASH_SPACING, y);
    return strip;
}

Node* PlayScene::createLaser()
{
    Node* tiles = Node::create();
    tileAlongLaser(tiles, "ani_laser_p2.png", LASER_TILE_WIDTH, 0);
    auto* beam = engine::RenderTexture::create({laserLength(), BEAM_HEIGHT});
    // The tiles are drawn once into the texture and never join the scene, so the beam is one node
    // to move and draw however many tiles it took.
    beam->paint(*tiles);
    return beam;
}
