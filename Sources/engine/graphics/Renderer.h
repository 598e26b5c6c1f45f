#pragma once

#include "engine/graphics/Device.h"
#include "engine/graphics/SpriteFrame.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {

/// What nodes draw with. It gathers their quads into one stream, which goes to the device only when the
/// texture or the drawing state changes, and leaves out what could not be seen. Colours given to it
/// are premultiplied.
class Renderer {
public:
    using Drawing = std::function<void()>;

    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
    };

    explicit Renderer(Device& device) : device(device) {}

    Device& getDevice() { return device; }

    // All drawing happens inside one of these two, which do not nest.
    void drawToScreen(const Viewport& screen, const Drawing& drawing);
    void drawIntoTexture(Texture& target, const Drawing& drawing);
    /// Of the last of them.
    Statistics getStatistics() const { return statistics; }

    /// Draws a frame with its lower left corner at the origin, one unit to the pixel.
    void drawFrame(const SpriteFrame& frame, const Transform& toWorld, Rgba color);
    /// Draws the triangles that fan out from the first of `corners`, cut from a frame laid out as above.
    void drawFan(const SpriteFrame& frame, std::span<const Vec2> corners, const Transform& toWorld,
                 Rgba color);

    void clipToRect(const Rect& worldRect, const Drawing& content);
    /// Shows `content` only where `stencil` draws, or if `inverted` only where it does not.
    void clipToStencil(const Drawing& stencil, bool inverted, const Drawing& content);

    float getPixelsPerPoint() const { return viewport.getPixelsPerPoint(); }
    /// The nearest corner of a pixel.
    Vec2 snapToPixel(Vec2 worldPoint) const;

private:
    using Quad = std::array<Vertex, 4>;

    void drawPass(const Viewport& target, const Drawing& drawing);
    void drawWithStencil(StencilState stencil, const Drawing& drawing);
    void add(const Quad& quad, const Texture* texture);
    bool isInSight(const Quad& quad) const;
    bool liesOnPixelGrid(const Quad& quad) const;
    void flush();

    Device& device;
    Viewport viewport{{1, 1}, {1, 1}};
    /// The picture, or what rectangle clips leave of it.
    Rect sight;
    /// What the vertices gathered so far are to be drawn with.
    DrawState state;
    std::vector<Vertex> vertices;
    Statistics statistics;
};

} // namespace engine
