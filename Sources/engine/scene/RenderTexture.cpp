/*
 * Makes a sprite over a blank texture of its own and later redirects drawing into that same
 * texture, both through the renderer of the current runtime.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/app/Runtime.h"
#include "engine/graphics/Renderer.h"

namespace engine {

RenderTexture* RenderTexture::create(PixelSize size)
{
    Device& device = Runtime::current().getRenderer().getDevice();
    return pooled(new RenderTexture({device.createBlankTexture(size), {{}, size.toSize()}}));
}

void RenderTexture::paint(Node& node)
{
    Renderer& renderer = Runtime::current().getRenderer();
    renderer.drawIntoTexture(*getFrame().texture, [&] { node.render(renderer, {}); });
}

} // namespace engine
