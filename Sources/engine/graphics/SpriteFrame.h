#pragma once

#include "engine/core/Geometry.h"

#include <memory>

namespace engine {

class Texture;

/// A rectangle of a texture, in pixels from the texture's upper left corner.
struct SpriteFrame {
    /// Null for a plain white rectangle.
    std::shared_ptr<Texture> texture;
    Rect rect;
    /// The part of `rect` that is worth drawing: the rest is fully transparent.
    Rect inked = rect;

    /// The frame of a rectangle given from this frame's upper left corner.
    SpriteFrame part(const Rect& area) const { return {texture, {rect.origin + area.origin, area.size}}; }
};

} // namespace engine
