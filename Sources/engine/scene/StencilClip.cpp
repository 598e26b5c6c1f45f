/*
 * Draws the node's tree through a mask that a second node provides. The stencil is rendered afresh
 * on each draw with the clip's own transform, so it moves along with the children.
 */
#include "engine/scene/StencilClip.h"

#include "engine/core/Error.h"
#include "engine/graphics/Renderer.h"

namespace engine {

StencilClip* StencilClip::create(Node* stencil)
{
    return pooled(new StencilClip(stencil));
}

StencilClip::StencilClip(Node* stencil) : stencil(stencil)
{
    // Refused here because drawTree() uses the stencil unchecked.
    if (!stencil)
        throw Error("StencilClip::create() the stencil is null.");
}

void StencilClip::drawTree(Renderer& renderer, const Transform& toWorld)
{
    renderer.clipToStencil([&] { stencil->render(renderer, toWorld); }, inverted,
                           [&] { Node::drawTree(renderer, toWorld); });
}

} // namespace engine
