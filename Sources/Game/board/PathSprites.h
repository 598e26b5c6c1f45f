#pragma once

#include "Game/board/SpriteInfo.h"
#include "plib/Segment.h"

#include <deque>
#include <vector>

/// How a network of paths, each one cell long, is pieced together from sprites.
namespace path_sprites {

/// A piece for every point where the paths meet or end, then one for the middle of every path.
std::vector<PathSpriteInfo> pieces(const std::deque<plib::Segment>& paths);

/// The glows around every point where the paths meet or end, then those of the cells between.
std::vector<GlowSpriteInfo> glows(const std::deque<plib::Segment>& paths);

/// The piece in the middle of a path, with straight sides.
PathSpriteInfo middleOf(const plib::Segment& path);

/// The piece at `point` where `path` ends.
PathSpriteInfo endOf(const plib::Segment& path, const plib::Point<float>& point);

/// The piece at `point` that leads from one path to the next.
PathSpriteInfo jointOf(const plib::Segment& from, const plib::Segment& to, const plib::Point<float>& point);

/// The piece at `point` where a path runs off the left or right edge of the board.
PathSpriteInfo exitAt(const plib::Point<float>& point);

} // namespace path_sprites
