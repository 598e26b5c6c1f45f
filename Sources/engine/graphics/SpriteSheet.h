#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// What a sprite sheet's property list says: the image file, and each frame's place in it.
struct SpriteSheet {
    std::string textureFileName;
    /// By frame name; pixels from the image's upper left corner.
    std::map<std::string, Rect> frames;
};

/// Reads an XML property list whose `frames` give each a `frame` of the form "{{x,y},{w,h}}" and whose
/// `metadata` gives the `textureFileName`. Throws `Error` for any other text.
SpriteSheet parseSpriteSheet(std::string_view text);

} // namespace engine
