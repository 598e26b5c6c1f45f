#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only inside a rectangle of its own coordinates. Cheaper than a `StencilClip`,
/// but the window stays upright: turned, it is the rectangle's bounding box.
class RectClip : public Node {
public:
    static RectClip* create(const Rect& window);

    const Rect& getWindow() const { return window; }

protected:
    explicit RectClip(const Rect& window) : window(window) {}
    void drawTree(Renderer& renderer, const Transform& toWorld) override;

private:
    Rect window;
};

} // namespace engine
