#pragma once

#include "engine/scene/Node.h"
#include "plib/BitArray.h"

class Panel;

/// One sprite of a planet's script. It exists while `now` lies between `start` and `end`, both left out.
struct PlanetAnimationInfo {
    /// The indexes of `flags`.
    enum Flag : int {
        MOVE,     ///< From `from` to `to`.
        FADE_IN,  ///< Over the first half of its time.
        FADE_OUT, ///< Over the second half.
    };

    engine::Node* parent = nullptr;
    // In milliseconds of the script's loop.
    long long now = 0;
    long long start = 0;
    long long end = 0;
    engine::Vec2 from = {};
    engine::Vec2 to = {};
    /// A factor on `start` and `end`.
    float timeScale = 1;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;
    int localZ = 0;
    /// What the sprite is found by in `parent` from one call to the next.
    int tag = engine::Node::NO_TAG;
    const char* frameName = nullptr;
    plib::BitArray<int> flags = {};
};

/// Bobs a planet up and down, and lets its glow breathe, for a progress `p` from 0 to 1.
void __playAnimationPlanetHandle(engine::Node* handle, float p);
void __playAnimationPlanetFade(engine::Node* glow, float p);
/// Creates, updates or removes one sprite of a script.
void __playAnimationPlanetInternal(const PlanetAnimationInfo& info);

// The idle animations. Each poses the `planet_panel` of an unlocked planet for the time `ms`; nothing
// is kept between calls but the sprites in the panel.
void __playAnimationPlanet0(Panel* panel, long long ms);
void __playAnimationPlanet1(Panel* panel, long long ms);
void __playAnimationPlanet2(Panel* panel, long long ms);
void __playAnimationPlanet3(Panel* panel, long long ms);
void __playAnimationPlanet4(Panel* panel, long long ms);
void __playAnimationPlanet5(Panel* panel, long long ms);
