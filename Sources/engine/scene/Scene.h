#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of a scene graph: what the director shows.
class Scene : public Layer {
public:
    static Scene* create();

protected:
    Scene() = default;
};

} // namespace engine
