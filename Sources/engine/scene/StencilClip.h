#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where a stencil covers them, or only where it does not. The stencil,
/// usually a `Shape`, lies in the clip's coordinates but is neither a child nor seen. Clips may nest.
class StencilClip : public Node {
public:
    static StencilClip* create(Node* stencil);

    Node* getStencil() const { return stencil; }
    void setInverted(bool showOutside) { inverted = showOutside; }

protected:
    explicit StencilClip(Node* stencil);
    void drawTree(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Node> stencil;
    bool inverted = false;
};

} // namespace engine
