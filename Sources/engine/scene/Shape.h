#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace engine {

/// A filled convex polygon around the node's origin. It has no size of its own, and fades with the
/// node's opacity.
class Shape : public Node {
public:
    static Shape* createPolygon(std::span<const Vec2> corners, ColorF fill = {1, 1, 1, 1});
    /// A circle of so many straight sides, with its first corner on the positive x axis.
    static Shape* createCircle(float radius, int sides, ColorF fill = {1, 1, 1, 1});

    ColorF getFill() const { return fill; }

protected:
    Shape(std::vector<Vec2> corners, ColorF fill);
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::vector<Vec2> corners;
    ColorF fill;
};

} // namespace engine
