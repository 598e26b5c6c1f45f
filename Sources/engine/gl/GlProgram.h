#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// A shader program that places the engine's vertices and colours their pixels by one formula.
class GlProgram {
public:
    enum Attribute : unsigned { POSITION, TEXEL, COLOR };

    /// `pixelColor` is a GLSL expression over `color`, `picture` and `uv`.
    explicit GlProgram(const char* pixelColor);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// `toClip` takes points to GL's square from -1 to 1, and may only scale and move.
    void use(const Transform& toClip, Size textureSize) const;

private:
    unsigned program = 0;
    int projection = -1;
    int texelSize = -1;
};

} // namespace engine
