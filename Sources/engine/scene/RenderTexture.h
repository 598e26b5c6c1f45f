#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite, centre-anchored like any other, whose picture starts out transparent and is painted by
/// drawing nodes into it.
class RenderTexture : public Sprite {
public:
    static RenderTexture* create(PixelSize size);

    /// Draws `node` and all below it into the picture at once, with (0, 0) at the picture's lower left
    /// corner. The node is not kept. Many sprites are painted fastest as children of one node.
    void paint(Node& node);

protected:
    using Sprite::Sprite;
};

} // namespace engine
