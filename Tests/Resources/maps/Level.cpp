/*
 * Turns a level file or a drawing into map data and starts playable boards from it. A drawing is
 * first built into level file text, so both sources end in the same parse. The gem and bridge
 * counts come from a board started for the purpose, while enemies and wrapping paths are read from
 * the map itself. Time comes from a test clock, which playFrame moves together with the board.
 */
#include "Resources/maps/Level.h"

#include "Game/framework/AppConst.h"
#include "Game/tools/LevelDrawing.h"
#include "LibSxkit/GameClock.h"
#include "plib/Io.h"
#include "support/TestClock.h"
#include "support/TestRandom.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace levels {

namespace {

/// The intro and the start dialog. The enemies' first waits run out meanwhile.
constexpr int MS_BEFORE_START = 3000;

void startGameClock()
{
    test::advanceClock(1);
    if (sxlib::GameClock::getGameTime() == 0)
        sxlib::GameClock::initTimer();
}

int planetOf(const std::string& name)
{
    // Stays 0 when the name does not match, since sscanf then writes nothing. The %1d takes one
    // digit: "single_3_12" gives 3.
    int planet = 0;
    std::sscanf(name.c_str(), "single_%1d_", &planet);
    return planet;
}

} // namespace

Level::Level(const std::string& name, const std::string& text)
    : name(name), planet(planetOf(name)), text(text)
{
    map.parse(text.c_str());
}

Level Level::read(const std::filesystem::path& file)
{
    const plib::shared_buf<char> contents = plib::io::readTextFile(file.c_str());
    if (!contents)
        throw std::runtime_error(file.string() + " cannot be read");
    if (file.extension() != ".txt")
        return {file.stem(), contents.get()};

    std::string built;
    readLevelDrawing(file, contents.get(), planetOf(file.stem())).build(built);
    return {file.stem(), built};
}

PlayBoard Level::start(unsigned seed) const
{
    startGameClock();
    // Seeded before the board is set up, so that random draws during init depend on the seed too.
    test::seedRandom(seed);
    PlayBoard board;
    board.init(&map);
    board.ignoreEvents();
    test::advanceClock(MS_BEFORE_START);
    board.setEnabled(true);
    return board;
}

float Level::budgetSeconds() const
{
    return static_cast<float>(AppConst::PlanetTimeScoreMax().at(planet)) / 1000;
}

int Level::countGems() const
{
    return static_cast<int>(start(0).getGems().size());
}

int Level::countBridges() const
{
    return static_cast<int>(start(0).getBridges().size());
}

bool Level::wraps() const
{
    return std::ranges::any_of(map.getPathH(), [](const auto& path) { return path.first.x == 0; });
}

std::vector<CharacterInfo> Level::enemies() const
{
    std::vector<CharacterInfo> found;
    for (const auto* characters : {&map.getCharH(), &map.getCharV()}) {
        for (const auto& [cell, character] : *characters) {
            if (character.type != CHAR_PLAYER)
                found.push_back(character);
        }
    }
    return found;
}

void playFrame(PlayBoard& board, int frame)
{
    // The difference of two rounded-down totals spreads the rounding: frame 0 lasts 16 ms (16 -
    // 0), frame 1 lasts 17 (33 - 16) and frame 2 lasts 17 (50 - 33). Sixty frames thus make
    // exactly 1000 ms, where a fixed 16 would lose 40.
    test::advanceClock((frame + 1) * 1000 / FRAMES_PER_SECOND - frame * 1000 / FRAMES_PER_SECOND);
    board.update(1.f / FRAMES_PER_SECOND);
}

Means::Means(std::span<const Level> levels)
{
    // With no levels this is 0, but the loop that divides by it does not run and the means stay 0.
    const auto count = static_cast<float>(levels.size());
    for (const Level& level : levels) {
        gems += static_cast<float>(level.countGems()) / count;
        bridges += static_cast<float>(level.countBridges()) / count;
        enemies += static_cast<float>(level.enemies().size()) / count;
    }
}

} // namespace levels
