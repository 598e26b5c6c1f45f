/*
 * Poses six planets at chosen milliseconds of their animation and compares what the nodes then
 * show with fixed numbers. pose() builds a planet's panel on first use and keeps it for the rest
 * of the test, so a later pose works on nodes that an earlier one has changed. The tests then read
 * parts of the panel posed last: its sprites, heights, opacities, scales and depth order.
 */
#include "Game/menus/PlanetAnimation.h"

#include "Game/menus/PlanetPanel.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

using engine::Node;
using engine::Vec2;
using namespace planet_panel;
using namespace testing;

namespace {

class PlanetAnimation : public Test {
protected:
    PlanetAnimation() { game.loadGame(); }

    /// Poses a planet, which stays the same panel for the whole test.
    void pose(int planet, long long ms)
    {
        // The planet's number is the index, 0 to 5; at() throws for any other.
        constexpr std::array ANIMATIONS{__playAnimationPlanet0, __playAnimationPlanet1,
                                        __playAnimationPlanet2, __playAnimationPlanet3,
                                        __playAnimationPlanet4, __playAnimationPlanet5};
        if (!panels.at(planet))
            panels.at(planet) = create(planet, true);
        panel = panels.at(planet);
        ANIMATIONS.at(planet)(panel, ms);
    }

    // Needs a pose() first, because panel is null until then.
    Node& part(Part key) const { return *panel->getMarkedNode(key); }

    test::GameHarness game;
    // Holds the panels between poses, while panel merely points at one of them. Declared after
    // game, they are destroyed before it.
    std::array<engine::Ref<Panel>, 6> panels;
    Panel* panel = nullptr;
};

TEST_F(PlanetAnimation, ScriptsShowTheSpritesOfTheMomentAndNoOthers)
{
    struct Moment {
        int planet = 0;
        long long ms = 0;
        std::vector<std::string> frames;
    };
    // Rows of one planet share a panel, so a sprite that an earlier row left visible would fail a
    // later one. Some rows bracket a change: planet 2 shows two sprites at 3399 ms and one at 3400
    // ms.
    const Moment moments[] = {
        {0, 0, {}},
        {0, 300, {"ani_planet_f7_p0.png", "ani_planet_f7_p1.png"}},
        {0, 3519, {"ani_planet_f7_p0.png"}},
        {0, 3521, {}},
        {1, 200, {"ani_planet_f3_a5.png"}},
        {1, 3000 + 1350, {"ani_planet_f3_a1.png", "ani_planet_f3_a2.png"}},
        {2, 2999, {"ani_planet_f0_a2.png"}},
        {2, 3399, {"ani_planet_f0_a2.png", "ani_planet_f0_a0.png"}},
        {2, 3400, {"ani_planet_f0_a0.png"}},
        {3, 501, {"ani_planet_f8_a0.png"}},
        {3, 4500, {}},
        {4, 2139, {"ani_planet_f6_a9.png"}},
        {4, 6000 + 100, {"ani_freeze_p0.png", "ani_planet_f6_a8.png", "ani_planet_f6_a9.png"}},
    };
    for (const auto& [planet, ms, frames] : moments) {
        pose(planet, ms);
        std::vector<std::string> shown = test::shownImages(part(FRONT));
        // The first image listed is not among the expected frames of any row, so it is dropped.
        // The list must not be empty here.
        shown.erase(shown.begin());
        EXPECT_THAT(shown, UnorderedElementsAreArray(frames)) << "planet " << planet << " at " << ms;
    }
}

TEST_F(PlanetAnimation, APlanetBobsAndBreathesWhileItsSpritesDriftAndFade)
{
    struct Pose {
        long long ms = 0;
        float height = 0;
        int glow = 0;
    };
    // The heights fit a rise from 405 to 435 in 2000 ms and the same way back, eased at both ends:
    // at 500 ms a quarter of the time has gone, 2 * 0.25² = 0.125, and 405 + 0.125 * 30 = 408.75.
    for (const auto [ms, height, glow] : {Pose{0, 405, 0},
                                          {500, 408.75f, 111},
                                          {1500, 431.25f, 239},
                                          {2500, 431.25f, 239},
                                          {3000, 420, 191}}) {
        pose(0, ms);
        EXPECT_FLOAT_EQ(part(HANDLE).getY(), height) << ms;
        EXPECT_EQ(part(GLOW).getOpacity(), glow) << ms;
    }

    // The first puff, three quarters through its 240 to 1200 ms.
    pose(0, 960);
    const Node& puff = *part(FRONT).findChild(1310000);
    EXPECT_EQ(puff.getPosition(), Vec2(245, 287.5f));
    // (960 - 240) / (1200 - 240) = 0.75, and 0.75 * 255 = 191.25, cut to 191.
    EXPECT_EQ(puff.getOpacity(), 191);
}

TEST_F(PlanetAnimation, AMoonPassesLargeInFrontAndComesBackSmallBehind)
{
    struct Pose {
        long long ms = 0;
        Vec2 place;
        float scale = 0;
        bool inFront = false;
    };
    // The first and last rows share a place and differ in scale and depth, so the position alone
    // would not tell the near pass from the far one.
    for (const auto [ms, place, scale, inFront] : {Pose{1000, {-90, 30}, 0.65f, true},
                                                   {2000, {0, 0}, 0.7f, true},
                                                   {4000, {120, -40}, 0.5f, false},
                                                   {7000, {-90, 30}, 0.35f, false}}) {
        pose(5, ms);
        const Node& moon = *part(HANDLE).findChild(FIRST_MOON);
        EXPECT_EQ(moon.getPosition(), place) << ms;
        EXPECT_FLOAT_EQ(moon.getScale(), scale) << ms;
        EXPECT_EQ(moon.getZ() > part(FRONT).getZ(), inFront) << ms;
    }
}

} // namespace
