/*
 * Keeps a list of corners and draws them as one untextured fan in a single colour. Circles are
 * reduced to polygons on creation, so drawing knows no difference.
 */
#include "engine/scene/Shape.h"

#include "engine/graphics/Renderer.h"

namespace engine {

Shape* Shape::createPolygon(std::span<const Vec2> corners, ColorF fill)
{
    return pooled(new Shape({corners.begin(), corners.end()}, fill));
}

Shape* Shape::createCircle(float radius, int sides, ColorF fill)
{
    std::vector<Vec2> corners;
    // Four sides and a radius of 10 give corners at 0, 90, 180 and 270 degrees, the first at (10,
    // 0).
    for (int i = 0; i < sides; ++i)
        corners.push_back(Vec2::fromAngle(FULL_TURN * static_cast<float>(i) / static_cast<float>(sides)) *
                          radius);
    return createPolygon(corners, fill);
}

Shape::Shape(std::vector<Vec2> corners, ColorF fill) : corners(std::move(corners)), fill(fill) {}

void Shape::draw(Renderer& renderer, const Transform& toWorld)
{
    renderer.drawFan({}, corners, toWorld, fill.toRgba().faded(getOpacity()).premultiplied());
}

} // namespace engine
