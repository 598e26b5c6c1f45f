/*
 * Declares the OpenGL device, whose passes share a viewport, a mapping to GL's square and two
 * flags that each new pass sets again.
 */
#pragma once

#include "engine/gl/GlProgram.h"
#include "engine/gl/GlWindow.h"
#include "engine/graphics/Device.h"

namespace engine {

/// The device that draws with OpenGL ES 2 into a window, which it owns.
class GlDevice : public Device {
public:
    explicit GlDevice(std::unique_ptr<GlWindow> window);

    GlWindow& getWindow() { return *window; }

    bool hasPixels() const override { return true; }
    std::shared_ptr<Texture> createTexture(const Image& image) override;
    std::shared_ptr<Texture> createBlankTexture(PixelSize size) override;
    void beginScreen(const Viewport& screen) override;
    void beginTexture(Texture& target) override;
    void drawQuads(std::span<const Vertex> vertices, const DrawState& state) override;
    Image readScreen() override;

private:
    void beginPass(const Viewport& target, bool upsideDown);
    void applyStencil(const StencilState& stencil);
    void applyScissor(const std::optional<Rect>& scissor);
    void applyTexture(const Texture* texture, bool filtered);

    // Declared before the programs, so that the context exists when they are built and still does
    // when they are deleted. Textures hold it weakly, and thus do not keep the window open.
    std::shared_ptr<GlWindow> window;
    GlProgram plain{"color"};
    GlProgram textured{"texture2D(picture, uv) * color"};

    Viewport viewport{{1, 1}, {1, 1}};
    Transform toClip;
    bool flipped = false;
    // Whether this pass has cleared its stencil yet, which waits for the first draw that uses one.
    bool stencilCleared = false;
};

} // namespace engine
