#pragma once

#include "Resources/maps/Level.h"

namespace levels {

inline const std::filesystem::path BAKED_FOLDER = PROJECT_FOLDER "/Resources/maps";
inline const std::filesystem::path DRAWINGS_FOLDER = PROJECT_FOLDER "/Content/maps";

/// The baked levels of a planet, as many as the game offers. Throws if one is missing.
std::vector<Level> readPlanet(int planet);

} // namespace levels
