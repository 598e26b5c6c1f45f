#pragma once

#include <set>
#include <string>

namespace test {

/// Scenes and dialogs, by the names that Sights.cpp gives them.
using Sights = std::set<std::string>;

/// Every scene and every dialog that a player can come to.
Sights allSights();

/// Adds those that are showing now.
void noteSights(Sights& seen);

} // namespace test
