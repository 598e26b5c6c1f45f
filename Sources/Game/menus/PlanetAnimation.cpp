#include "Game/menus/PlanetAnimation.h"

#include "Game/menus/PlanetPanel.h"
#include "engine/scene/Sprite.h"
#include "plib/Format.h"
#include "plib/Numeric.h"

#include <span>

using engine::Node;
using engine::Vec2;
using plib::intpol;
using plib::intpold;
using plib::intpolu;
using enum PlanetAnimationInfo::Flag;
using namespace planet_panel;

namespace {

/// One row of a script: a frame, when it shows, and how.
struct Cue {
    const char* frameName = nullptr;
    long long start = 0;
    long long end = 0;
    Vec2 from = {};
    Vec2 to = {};
    Vec2 scale = {1, 1};
    float rotation = 0;
};

/// A planet has up to two scripts, whose sprites are tagged from these up.
constexpr int FIRST_SCRIPT = 1300000;
constexpr int SECOND_SCRIPT = 1310000;

constexpr float BOB_HEIGHT = 30;

// MARS: volcanoes glow and puff. Its places count from the corner of the planet's picture; those of the
// other planets from its middle.
constexpr const char* VOLCANO = "ani_planet_f7_p0.png";
constexpr const char* PUFF = "ani_planet_f7_p1.png";
constexpr Cue MARS_VOLCANOES[] = {
    {VOLCANO, 0, 2000, {230, 250}, {}, {1.1f, 1.1f}},
    {VOLCANO, 600, 2600, {145, 200}, {}, {0.5f, 0.5f}},
    {VOLCANO, 1200, 3100, {100, 270}, {}, {0.6f, 0.3f}, -45},
    {VOLCANO, 1800, 3800, {85, 100}, {}, {0.6f, 0.7f}},
    {VOLCANO, 2400, 4400, {310, 75}, {}, {0.6f, 0.2f}, -45},
};
constexpr Cue MARS_PUFFS[] = {
    {PUFF, 300, 1500, {230, 250}, {250, 300}}, {PUFF, 700, 1900, {220, 250}, {210, 290}},
    {PUFF, 900, 2100, {145, 200}, {135, 240}}, {PUFF, 1500, 2700, {100, 270}, {75, 290}},
    {PUFF, 1800, 3000, {85, 100}, {60, 70}},
};

// CERES: three crystals flash, and then the lights of its colony go on and off.
constexpr Cue CERES_FLASHES[] = {
    {"ani_planet_f3_a4.png", 0, 150, {40, 20}},
    {"ani_planet_f3_a5.png", 150, 300, {0, -70}},
    {"ani_planet_f3_a6.png", 300, 450, {-20, -50}},
};
constexpr Cue CERES_LIGHTS[] = {
    {"ani_planet_f3_a1.png", 1000, 1400}, {"ani_planet_f3_a2.png", 1300, 1700},
    {"ani_planet_f3_a3.png", 1600, 2000}, {"ani_planet_f3_a2.png", 1900, 2300},
    {"ani_planet_f3_a3.png", 2200, 2600}, {"ani_planet_f3_a1.png", 2500, 2900},
};

// ISON: three pictures of its tail fade into each other. The last outlasts the loop.
constexpr long long ISON_PERIOD = 3000;
constexpr Cue ISON_TAIL[] = {
    {"ani_planet_f0_a0.png", 0, 1400, {0, 10}},
    {"ani_planet_f0_a1.png", 1000, 2400, {0, 10}},
    {"ani_planet_f0_a2.png", 2000, 3400, {0, 10}},
};

constexpr Cue GJ504B_STORM[] = {{"ani_planet_f8_a0.png", 500, 4500, {-48, 48}, {}, {2, 2}}};

// PLUTO: the ice glints, under an aurora whose frames run on a loop of their own.
constexpr Cue glint(long long start, long long end, Vec2 place, float scale)
{
    return {"ani_freeze_p0.png", start, end, place, {}, {scale, scale}};
}
constexpr Cue PLUTO_GLINTS[] = {
    glint(0, 400, {-100, 50}, 2),        glint(300, 700, {20, -20}, 1.5f),
    glint(700, 1100, {70, -40}, 1),      glint(1200, 1600, {-70, 20}, 2),
    glint(1200, 1600, {-30, 40}, 1.4f),  glint(1500, 1900, {30, -40}, 1.7f),
    glint(2200, 2700, {-50, 120}, 2.5f), glint(2200, 2700, {-20, 90}, 1.5f),
    glint(2600, 3200, {50, 140}, 2),     glint(3300, 3800, {-90, -160}, 2.7f),
    glint(3600, 4100, {20, 110}, 1.2f),  glint(3600, 4100, {-20, 70}, 1.2f),
    glint(4100, 4700, {15, -60}, 2),     glint(4500, 5000, {40, -120}, 2),
    glint(5200, 5600, {-20, 40}, 1.5f),  glint(5400, 5900, {-120, 20}, 1.5f),
};
constexpr int AURORA_FRAMES = 10;
constexpr long long AURORA_STEP_MS = 200;
constexpr long long AURORA_FRAME_MS = 340;
constexpr Vec2 AURORA_SCALE{1.4f, 1.4f};

// PLANET X: two moons, each of which passes in front of it and comes back behind it.
struct Orbit {
    Extra moon = FIRST_MOON;
    long long period = 0;
    /// Where it turns to pass in front; it turns back at the opposite place.
    Vec2 start;
    int zInFront = 0;
    int zBehind = 0;
};
constexpr Orbit ORBITS[] = {{FIRST_MOON, 8000, {-120, 40}, 31, 10}, {SECOND_MOON, 6500, {-120, -40}, 30, 11}};
/// How much larger a moon is at its nearest, and smaller at its farthest.
constexpr float ORBIT_DEPTH = 0.4f;

float progressOf(long long ms, long long period)
{
    return static_cast<float>(ms % period) / static_cast<float>(period);
}

/// From 0 up to 1 at the middle, where it lingers, and down again.
float swell(float p)
{
    return p < 0.5f ? intpolu(0, 1, 2 * p) : intpold(1, 0, 2 * p - 1);
}

/// From 0 to 1 at the middle and back, like a pendulum: slow at both ends.
float swing(float p)
{
    const float way = p < 0.5f ? 2 * p : 2 - 2 * p;
    return way < 0.5f ? intpold(0, 0.5f, 2 * way) : intpolu(0.5f, 1, 2 * way - 1);
}

/// What all planets do, once in each `period`. Gives the start of a script for the same loop.
PlanetAnimationInfo idle(Panel* panel, long long ms, long long period)
{
    __playAnimationPlanetHandle(panel->getMarkedNode(HANDLE), progressOf(ms, period));
    __playAnimationPlanetFade(panel->getMarkedNode(GLOW), progressOf(ms, period));

    PlanetAnimationInfo info{.parent = panel->getMarkedNode(FRONT), .now = ms % period};
    info.flags.set(FADE_IN);
    info.flags.set(FADE_OUT);
    return info;
}

void playCue(PlanetAnimationInfo info, int tag, const Cue& cue, Vec2 origin)
{
    info.tag = tag;
    info.frameName = cue.frameName;
    info.start = cue.start;
    info.end = cue.end;
    info.from = origin + cue.from;
    info.to = origin + cue.to;
    info.scaleX = cue.scale.x;
    info.scaleY = cue.scale.y;
    info.rotation = cue.rotation;
    __playAnimationPlanetInternal(info);
}

void playScript(const PlanetAnimationInfo& info, int firstTag, std::span<const Cue> script, Vec2 origin)
{
    for (int tag = firstTag; const Cue& cue : script)
        playCue(info, tag++, cue, origin);
}

Vec2 middleOf(const PlanetAnimationInfo& info)
{
    return info.parent->getSize().center();
}

Node* findExtra(Panel* panel, Extra tag)
{
    return panel->getMarkedNode(HANDLE)->findChild(tag);
}

Node* addScriptSprite(const PlanetAnimationInfo& info)
{
    Node* sprite = engine::Sprite::createFromFrame(info.frameName);
    sprite->setPosition(info.from);
    sprite->setRotation(info.rotation);
    sprite->setScale(info.scaleX, info.scaleY);
    info.parent->addChild(sprite, info.localZ, info.tag);
    return sprite;
}

} // namespace

void __playAnimationPlanetHandle(Node* handle, float p)
{
    handle->setY(HOME.y + BOB_HEIGHT * swing(p));
}

void __playAnimationPlanetFade(Node* glow, float p)
{
    glow->setOpacity(static_cast<std::uint8_t>(engine::OPAQUE * swell(p)));
}

void __playAnimationPlanetInternal(const PlanetAnimationInfo& info)
{
    const auto now = static_cast<float>(info.now);
    const float start = static_cast<float>(info.start) * info.timeScale;
    const float end = static_cast<float>(info.end) * info.timeScale;
    if (now <= start || now >= end) {
        info.parent->removeChildByTag(info.tag);
        return;
    }

    Node* sprite = info.parent->findChild(info.tag);
    if (!sprite)
        sprite = addScriptSprite(info);

    const float progress = (now - start) / (end - start);
    if (info.flags.get(progress < 0.5f ? FADE_IN : FADE_OUT))
        __playAnimationPlanetFade(sprite, progress);
    if (info.flags.get(MOVE))
        sprite->setPosition(info.from + (info.to - info.from) * progress);
}

void __playAnimationPlanet0(Panel* panel, long long ms)
{
    PlanetAnimationInfo volcanoes = idle(panel, ms, 4000);
    volcanoes.timeScale = 0.8f;
    PlanetAnimationInfo puffs = volcanoes;
    puffs.flags.set(MOVE);
    volcanoes.localZ = 1;

    playScript(puffs, SECOND_SCRIPT, MARS_PUFFS, {});
    playScript(volcanoes, FIRST_SCRIPT, MARS_VOLCANOES, {});
}

void __playAnimationPlanet1(Panel* panel, long long ms)
{
    constexpr long long PERIOD = 3000;
    const PlanetAnimationInfo info = idle(panel, ms, PERIOD);
    playScript(info, FIRST_SCRIPT, CERES_FLASHES, middleOf(info));
    playScript(info, SECOND_SCRIPT, CERES_LIGHTS, middleOf(info));

    Node* beacon = findExtra(panel, BEACON);
    __playAnimationPlanetFade(beacon, progressOf(ms, PERIOD));
    beacon->setScale(getBaseScale(beacon) * swell(progressOf(ms, PERIOD)));
}

void __playAnimationPlanet2(Panel* panel, long long ms)
{
    const PlanetAnimationInfo info = idle(panel, ms, ISON_PERIOD);
    for (int tag = FIRST_SCRIPT; Cue cue : ISON_TAIL) {
        if (info.now <= cue.end - ISON_PERIOD) {
            cue.start -= ISON_PERIOD;
            cue.end -= ISON_PERIOD;
        }
        playCue(info, tag++, cue, middleOf(info));
    }
}

void __playAnimationPlanet3(Panel* panel, long long ms)
{
    constexpr long long PERIOD = 5000;
    const PlanetAnimationInfo info = idle(panel, ms, PERIOD);
    playScript(info, SECOND_SCRIPT, GJ504B_STORM, middleOf(info));

    // The two lines meet in the middle of the loop, so the red never falls further than halfway.
    const float p = progressOf(ms, PERIOD);
    const float red = p < 0.5f ? intpol(255, 120, p) : intpol(120, 255, p);
    info.parent->setColor({static_cast<std::uint8_t>(red), 255, 255});
}

void __playAnimationPlanet4(Panel* panel, long long ms)
{
    PlanetAnimationInfo info = idle(panel, ms, 6000);
    playScript(info, FIRST_SCRIPT, PLUTO_GLINTS, middleOf(info));

    info.now = ms % ((AURORA_FRAMES - 1) * AURORA_STEP_MS + AURORA_FRAME_MS);
    for (int i = 0; i < AURORA_FRAMES; ++i) {
        const std::string frameName = plib::make_str("ani_planet_f6_a%0.png", i);
        const long long start = i * AURORA_STEP_MS;
        playCue(info, SECOND_SCRIPT + i,
                {frameName.c_str(), start, start + AURORA_FRAME_MS, {}, {}, AURORA_SCALE}, middleOf(info));
    }
}

void __playAnimationPlanet5(Panel* panel, long long ms)
{
    idle(panel, ms, 5000);
    for (const Orbit& orbit : ORBITS) {
        const float p = progressOf(ms, orbit.period);
        const bool inFront = p < 0.5f;
        const float nearness = inFront ? swell(2 * p) : -swell(2 * p - 1);

        Node* moon = findExtra(panel, orbit.moon);
        moon->setZ(inFront ? orbit.zInFront : orbit.zBehind);
        moon->setPosition(orbit.start * (1 - 2 * swing(p)));
        moon->setScale(getBaseScale(moon) * (1 + ORBIT_DEPTH * nearness));
    }
}
