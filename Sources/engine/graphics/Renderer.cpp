/*
 * Turns frames, fans and clips into batches of quads for the device. Each shape becomes quads in
 * world coordinates that pass through `add`, which drops those out of sight and gathers the rest
 * until `flush` sends them with the current `state`. Since that state applies to the whole batch
 * at the moment of sending, whatever changes it must flush first. `drawPass` sets everything back
 * before a pass and flushes what is left after it.
 */
#include "engine/graphics/Renderer.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

/// In pixels: too little to change a colour.
constexpr float GRID_TOLERANCE = 0.002f;

Vec2 rounded(Vec2 point)
{
    return {std::round(point.x), std::round(point.y)};
}

/// The vertex for a point of a frame, whose y runs up while the texture's runs down.
Vertex vertexAt(Vec2 point, const SpriteFrame& frame, const Transform& toWorld, Rgba color)
{
    // In a frame at (10, 20) of size 30 by 40, the point (0, 0) has the texel (10, 60), and (30,
    // 40) has (40, 20).
    return {toWorld.apply(point), {frame.rect.origin.x + point.x, frame.rect.farCorner().y - point.y}, color};
}

} // namespace

void Renderer::drawToScreen(const Viewport& screen, const Drawing& drawing)
{
    device.beginScreen(screen);
    drawPass(screen, drawing);
}

void Renderer::drawIntoTexture(Texture& target, const Drawing& drawing)
{
    device.beginTexture(target);
    drawPass({target.getSize(), target.getSize().toSize()}, drawing);
}

void Renderer::drawPass(const Viewport& target, const Drawing& drawing)
{
    viewport = target;
    sight = {{}, target.getPicture()};
    state = {};
    statistics = {};
    vertices.clear();
    drawing();
    flush();
}

void Renderer::drawFrame(const SpriteFrame& frame, const Transform& toWorld, Rgba color)
{
    if (frame.inked.isEmpty())
        return;
    // Only the inked part is drawn, at its place within the frame. For a `rect` at (10, 20) of
    // size 30 by 40 with ink at (15, 25) of size 10 by 20, `low` is (5, 15) and `high` is (15,
    // 35).
    const Vec2 low(frame.inked.origin.x - frame.rect.origin.x,
                   frame.rect.farCorner().y - frame.inked.farCorner().y);
    const Vec2 high = Rect(low, frame.inked.size).farCorner();
    add({vertexAt(low, frame, toWorld, color), vertexAt({high.x, low.y}, frame, toWorld, color),
         vertexAt(high, frame, toWorld, color), vertexAt({low.x, high.y}, frame, toWorld, color)},
        frame.texture.get());
}

void Renderer::drawFan(const SpriteFrame& frame, std::span<const Vec2> corners, const Transform& toWorld,
                       Rgba color)
{
    const auto vertex = [&](std::size_t i) {
        // Five corners give the quads 0 1 2 3 and 0 3 4 4. Fewer than three give none.
        return vertexAt(corners[std::min(i, corners.size() - 1)], frame, toWorld, color);
    };
    // Two triangles to a quad; an odd one out repeats its last corner.
    for (std::size_t i = 1; i + 1 < corners.size(); i += 2)
        add({vertex(0), vertex(i), vertex(i + 1), vertex(i + 2)}, frame.texture.get());
}

void Renderer::clipToRect(const Rect& worldRect, const Drawing& content)
{
    const Rect window = sight.intersection(worldRect);
    if (window.isEmpty())
        return;
    // The quads gathered so far belong to the outer scissor, and those of `content` to the inner
    // one, hence a flush on either side.
    flush();
    const Rect outerSight = std::exchange(sight, window);
    const auto outerScissor = std::exchange(state.scissor, window);
    content();
    flush();
    sight = outerSight;
    state.scissor = outerScissor;
}

void Renderer::clipToStencil(const Drawing& stencil, bool inverted, const Drawing& content)
{
    const StencilState outer = state.stencil;
    // The mask fills up from the lowest bit, so one more than it is the next free bit: 0 gives 1,
    // 1 gives 2, 3 gives 4. With all eight in use, 255 + 1 wraps to 0.
    const auto bit = static_cast<std::uint8_t>(outer.mask + 1);
    if (bit == 0)
        throw Error("Renderer::clipToStencil() clips are nested more than eight deep.");
    const auto mask = static_cast<std::uint8_t>(outer.mask | bit);
    // Within one plain clip, with mask 1 and value 1, the content of a second is tested with mask
    // 3 for the value 3, or for 1 if inverted. The outer bit is part of the test, so the outer
    // clip still holds.
    const auto value = static_cast<std::uint8_t>(inverted ? outer.value : outer.value | bit);

    // `stencil` runs twice, here and to clear the bit, and has to cover the same pixels both
    // times.
    drawWithStencil({.mask = bit, .value = bit, .writing = true}, stencil);
    drawWithStencil({.mask = mask, .value = value}, content);
    // The next clip finds its bit clear again, at the cost of this stencil's pixels alone.
    drawWithStencil({.mask = bit, .value = 0, .writing = true}, stencil);
}

void Renderer::drawWithStencil(StencilState stencil, const Drawing& drawing)
{
    flush();
    const StencilState outer = std::exchange(state.stencil, stencil);
    drawing();
    flush();
    state.stencil = outer;
}

Vec2 Renderer::snapToPixel(Vec2 worldPoint) const
{
    // At two pixels to the point, in a picture that begins at 0, an x of 10.3 is pixel 20.6, which
    // rounds to 21 and comes back as 10.5.
    return viewport.toPoint(rounded(viewport.toPixel(worldPoint)));
}

void Renderer::add(const Quad& quad, const Texture* texture)
{
    if (!isInSight(quad))
        return;
    // Scissor and stencil need no comparison here, since the clips flush when they change them.
    // The batch holds the texture by a bare pointer, so the texture has to live until the flush.
    if (texture != state.texture || vertices.size() == Device::MAX_QUADS * quad.size())
        flush();
    // Each batch starts with both flags off, and a single quad that needs one turns it on for the
    // whole batch.
    if (vertices.empty()) {
        state.texture = texture;
        state.blended = false;
        state.filtered = false;
    }
    // Neither harms a quad that could do without, so neither is a reason to end the batch.
    if (quad[0].color.a < OPAQUE || (texture && !texture->isOpaque()))
        state.blended = true;
    // Once the batch is filtered, the costlier test of the grid is skipped.
    if (!state.filtered && !liesOnPixelGrid(quad))
        state.filtered = true;
    vertices.insert(vertices.end(), quad.begin(), quad.end());
}

bool Renderer::isInSight(const Quad& quad) const
{
    // The test takes the upright box around the quad, so a turned one may pass although it lies
    // just outside, but none that shows is lost. Quads without width or height are dropped, as are
    // those that only touch the edge.
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const Vertex& vertex : quad) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return low.x < high.x && low.y < high.y && high.x > sight.origin.x && high.y > sight.origin.y &&
           low.x < sight.farCorner().x && low.y < sight.farCorner().y;
}

/// Whether each texel of the quad falls on exactly one pixel, be it turned or mirrored.
bool Renderer::liesOnPixelGrid(const Quad& quad) const
{
    const auto isWhole = [](Vec2 point) { return (point - rounded(point)).length() < GRID_TOLERANCE; };
    // Starting from the last vertex brings in the edge that closes the quad.
    Vertex previous = quad.back();
    for (const Vertex& vertex : quad) {
        const Vec2 pixel = viewport.toPixel(vertex.position);
        const Vec2 edge = pixel - viewport.toPixel(previous.position);
        const bool upright = std::min(std::abs(edge.x), std::abs(edge.y)) < GRID_TOLERANCE;
        // An edge across 32 texels has to be 32 pixels long.
        const bool unscaled =
            std::abs(edge.length() - (vertex.texel - previous.texel).length()) < GRID_TOLERANCE;
        if (!upright || !unscaled || !isWhole(pixel) || !isWhole(vertex.texel))
            return false;
        previous = vertex;
    }
    return true;
}

void Renderer::flush()
{
    if (vertices.empty())
        return;
    device.drawQuads(vertices, state);
    ++statistics.drawCalls;
    statistics.quads += static_cast<int>(vertices.size() / std::tuple_size_v<Quad>);
    vertices.clear();
}

} // namespace engine
