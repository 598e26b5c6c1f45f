/*
 * Makes a scene that adds nothing to a plain layer.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene* Scene::create()
{
    return pooled(new Scene);
}

} // namespace engine
