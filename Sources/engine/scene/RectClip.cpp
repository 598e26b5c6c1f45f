/*
 * Draws the node's whole tree under a clip, recomputed from the window and the current transform
 * on each draw.
 */
#include "engine/scene/RectClip.h"

#include "engine/graphics/Renderer.h"

namespace engine {

RectClip* RectClip::create(const Rect& window)
{
    return pooled(new RectClip(window));
}

void RectClip::drawTree(Renderer& renderer, const Transform& toWorld)
{
    renderer.clipToRect(toWorld.boundsOf(window), [&] { Node::drawTree(renderer, toWorld); });
}

} // namespace engine
