#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that starts out with the visible size. Its position is that of its lower left corner; its
/// anchor, the centre, is only what it scales and turns about.
class Layer : public Node {
public:
    static Layer* create();

protected:
    Layer();
};

} // namespace engine
