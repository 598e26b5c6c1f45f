#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"

#include <memory>

namespace engine {

/// A texture in GL's memory. It may outlive its GL context, as a static's does.
class GlTexture : public Texture {
public:
    /// `context` expires when the GL context does.
    GlTexture(const Image& image, std::weak_ptr<void> context);
    ~GlTexture() override;

    void bind(bool filtered) const;
    /// Directs drawing into this texture.
    void bindAsTarget();

private:
    std::weak_ptr<void> context;
    unsigned name = 0;
    unsigned framebuffer = 0;
    unsigned stencilBuffer = 0;
};

} // namespace engine
