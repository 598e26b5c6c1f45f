/*
 * Takes the visible size once, at construction, and does not follow later changes.
 */
#include "engine/scene/Layer.h"

#include "engine/app/Director.h"

namespace engine {

Layer* Layer::create()
{
    return pooled(new Layer);
}

Layer::Layer()
{
    positionByCorner();
    setAnchor(ANCHOR_CENTER);
    setSize(visibleSize());
}

} // namespace engine
