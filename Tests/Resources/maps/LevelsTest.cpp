// The hundred levels: the rules that each keeps, and the curve that they make together.

#include "Game/framework/AppConst.h"
#include "Resources/maps/Rules.h"
#include "Resources/maps/ShippedLevels.h"

#include <gmock/gmock.h>

#include <map>

namespace levels {
namespace {

using testing::IsEmpty;

constexpr int LAST_PLANET = AppConst::PLANET_COUNT - 1;
// The first fifteen levels of a planet are its regular ones, and those after them are its bonus
// levels.
constexpr int REGULAR_LEVELS = 15;

std::vector<Level> readAllPlanets()
{
    std::vector<Level> all;
    for (int planet = 0; planet <= LAST_PLANET; ++planet)
        std::ranges::move(readPlanet(planet), std::back_inserter(all));
    return all;
}

/// The level file's text for each file in a folder with that extension, by name.
std::map<std::string, std::string> readFolder(const std::filesystem::path& folder, const char* extension)
{
    std::map<std::string, std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Keyed by the stem, so that a drawing and its baked file meet under one name although
        // folder and extension differ.
        if (entry.path().extension() == extension)
            texts[entry.path().stem()] = Level::read(entry.path()).text;
    }
    return texts;
}

std::size_t countEnemies(const Level& level, CharacterType type)
{
    return std::ranges::count(level.enemies(), type, &CharacterInfo::type);
}

// A lifetime of 0 marks a star that stays, so a single item with a longer one is enough.
bool hasTimedStar(const Level& level)
{
    const PlayBoard board = level.start(0);
    return std::ranges::any_of(board.getItems(), [](const ItemObject& star) { return star.lifetime > 0; });
}

TEST(Levels, KeepEveryRule)
{
    for (const Level& level : readAllPlanets())
        EXPECT_THAT(findBrokenRules(level), IsEmpty()) << level.name;
}

TEST(Levels, DifferInTheirPaths)
{
    const std::vector<Level> all = readAllPlanets();
    // The inner loop stops short of the outer level, so each pair is compared once and no level
    // with itself.
    for (auto one = all.begin(); one != all.end(); ++one) {
        for (auto other = all.begin(); other != one; ++other)
            EXPECT_FALSE(haveSamePaths(*one, *other)) << one->name << " and " << other->name;
    }
}

// A phantom fades in by its distance on the screen, so it would come round the back unseen.
TEST(Levels, HaveNoPhantomWherePathsWrap)
{
    for (const Level& level : readAllPlanets())
        EXPECT_FALSE(level.wraps() && countEnemies(level, CHAR_PHANTOM) > 0) << level.name;
}

TEST(Levels, AreBakedFromTheirDrawings)
{
    // Reading a drawing builds its level text afresh, so an out-of-date baked file shows up as a
    // difference in the text.
    auto baked = readFolder(BAKED_FOLDER, ".xml");
    for (const auto& [name, text] : readFolder(DRAWINGS_FOLDER, ".txt")) {
        // For a drawing without a baked file, baked[name] adds an empty text, which then differs
        // from the built one and fails here as well.
        EXPECT_TRUE(baked[name] == text) << name << " needs scripts/bake maps";
        // What is left after the loop is baked files that no drawing accounts for.
        baked.erase(name);
    }
    for (const auto& [name, text] : baked)
        ADD_FAILURE() << name << " has no drawing";
}

TEST(LevelCurve, BeginsWithOneBridgeOneWalkerAndAboutThirtyGems)
{
    const Level first = readPlanet(0).front();
    EXPECT_EQ(first.countBridges(), 1);
    EXPECT_THAT(first.enemies(), testing::ElementsAre(testing::Field(&CharacterInfo::type, CHAR_WALKER)));
    // Accepts 24 to 36 gems.
    EXPECT_NEAR(first.countGems(), 30, 6);
}

// For each kind, the first level on its planet that has it must hold no other kind. Some level of
// that planet must then mix it with others, and some level of the last planet must have it again.
TEST(LevelCurve, ShowsEachEnemyAloneOnItsPlanetThenMixedAndAgainOnTheLast)
{
    const std::vector<Level> lastPlanet = readPlanet(LAST_PLANET);
    for (const EnemyKind& kind : ENEMY_KINDS) {
        SCOPED_TRACE(kind.name);
        const auto hasIt = [&](const Level& level) { return countEnemies(level, kind.type) > 0; };
        // Mixed means that the kind is there but is not the whole cast: 2 walkers among 3 enemies
        // are mixed, 2 among 2 are not.
        const auto hasItMixed = [&](const Level& level) {
            return hasIt(level) && countEnemies(level, kind.type) < level.enemies().size();
        };

        const std::vector<Level> planet = readPlanet(kind.firstPlanet);
        const auto debut = std::ranges::find_if(planet, hasIt);
        // An ASSERT, because the next line dereferences debut and must not run when no level has
        // the kind.
        ASSERT_NE(debut, planet.end());
        EXPECT_FALSE(hasItMixed(*debut)) << debut->name;
        EXPECT_TRUE(std::ranges::any_of(planet, hasItMixed));
        EXPECT_TRUE(std::ranges::any_of(lastPlanet, hasIt));
    }
}

TEST(LevelCurve, BringsInWrappingPathsAndTimedStars)
{
    EXPECT_TRUE(std::ranges::any_of(readPlanet(FIRST_PLANET_WITH_WRAPS), &Level::wraps));
    EXPECT_TRUE(std::ranges::any_of(readPlanet(0), hasTimedStar));
    // One timed star level is enough on the first planet. Each later one needs at least 15 / 3 = 5
    // of them.
    for (int planet = 1; planet <= LAST_PLANET; ++planet)
        EXPECT_GE(std::ranges::count_if(readPlanet(planet), hasTimedStar), REGULAR_LEVELS / 3) << planet;
}

// Each of the three means must rise by itself, so more gems do not make up for fewer bridges.
void expectGrowth(const Means& from, const Means& to)
{
    EXPECT_GT(to.gems, from.gems);
    EXPECT_GT(to.bridges, from.bridges);
    EXPECT_GT(to.enemies, from.enemies);
}

TEST(LevelCurve, GrowsIntoTheBonusLevelsAndFromPlanetToPlanet)
{
    // Stops before the last planet because the loop reads the next one too. The bonus levels of
    // the last planet are therefore not compared here.
    for (int planet = 0; planet < LAST_PLANET; ++planet) {
        SCOPED_TRACE(AppConst::PlanetName().at(planet));
        const std::vector<Level> levels = readPlanet(planet);
        const std::span all(levels);
        // Needs at least 15 levels on the planet for the split. With exactly 15 the second means
        // would be 0 and the growth would fail.
        expectGrowth(Means(all.first(REGULAR_LEVELS)), Means(all.subspan(REGULAR_LEVELS)));
        expectGrowth(Means(all), Means(readPlanet(planet + 1)));
    }
}

} // namespace
} // namespace levels
