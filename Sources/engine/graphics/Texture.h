#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// A picture that a `Device` has made ready for drawing. This base has a size but no pixels.
class Texture {
public:
    Texture(PixelSize size, bool opaque) : size(size), opaque(opaque) { ++liveCount; }
    virtual ~Texture() { --liveCount; }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    PixelSize getSize() const { return size; }
    /// Whether it hides all that lies behind it.
    bool isOpaque() const { return opaque; }

    /// How many textures exist.
    static int getLiveCount() { return liveCount; }

private:
    static inline int liveCount = 0;

    PixelSize size;
    bool opaque = false;
};

} // namespace engine
