/*
 * Reads a planet's baked levels in the order of their numbers, from 0 up to the game's level count
 * for it.
 */
#include "Resources/maps/ShippedLevels.h"

#include "Game/framework/AppConst.h"
#include "plib/Format.h"

namespace levels {

std::vector<Level> readPlanet(int planet)
{
    std::vector<Level> levels;
    for (int number = 0; number < AppConst::PlanetStarMaxLevel().at(planet); ++number)
        levels.push_back(Level::read(BAKED_FOLDER / plib::make_str("single_%0_%1.xml", planet, number)));
    return levels;
}

} // namespace levels
