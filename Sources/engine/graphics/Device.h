#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Viewport.h"

#include <memory>
#include <optional>
#include <span>

namespace engine {

struct Vertex {
    /// In points.
    Vec2 position;
    /// In the texture's pixels from its upper left corner.
    Vec2 texel;
    /// Premultiplied.
    Rgba color;
};

/// How drawing meets the stencil buffer, where each nested clip has a bit of its own.
struct StencilState {
    /// The bits that are tested or written; none if the stencil plays no part.
    std::uint8_t mask = 0;
    std::uint8_t value = 0;
    /// Whether the bits are set to the value and nothing is seen, or pixels show where they have it.
    bool writing = false;

    bool operator==(const StencilState&) const = default;
};

/// All that the quads of one draw call have in common.
struct DrawState {
    /// Null for plain colour.
    const Texture* texture = nullptr;
    /// These two are off where they would change nothing: without a GPU they are most of a frame's cost.
    bool blended = true;
    bool filtered = true;
    /// In points.
    std::optional<Rect> scissor = {};
    StencilState stencil = {};
};

/// What turns quads into pixels. This base is the device of an engine without a screen: it keeps the
/// sizes of textures and draws nothing.
class Device {
public:
    /// The most quads in one draw call, since their corners are numbered in 16 bits.
    static constexpr std::size_t MAX_QUADS = 16384;

    virtual ~Device() = default;

    /// Whether images have to be decoded at all.
    virtual bool hasPixels() const { return false; }

    virtual std::shared_ptr<Texture> createTexture(const Image& image)
    {
        return createBlankTexture(image.size);
    }
    virtual std::shared_ptr<Texture> createBlankTexture(PixelSize size)
    {
        return std::make_shared<Texture>(size, false);
    }

    /// Directs drawing to the screen, and makes it black.
    virtual void beginScreen(const Viewport& /*viewport*/) {}
    /// Directs drawing into a texture, over what it holds, one point to the pixel.
    virtual void beginTexture(Texture& /*target*/) {}
    /// Four vertices make a quad, in order around it.
    virtual void drawQuads(std::span<const Vertex> /*vertices*/, const DrawState& /*state*/) {}

    /// What was last drawn to the screen.
    virtual Image readScreen() { return {}; }
};

} // namespace engine
