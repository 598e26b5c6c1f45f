/*
 * Fits the picture into the surface at one scale, then maps between points and pixels through the
 * resulting area.
 */
#include "engine/graphics/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport::Viewport(PixelSize surface, Size picture) : surface(surface), picture(picture)
{
    const Size room = surface.toSize();
    // A 480 by 320 picture on 1000 by 600 pixels takes the smaller ratio, 1.875, and fills 900 by
    // 600 with 50 pixels left at each side.
    const Size fitted = picture * std::min(room.width / picture.width, room.height / picture.height);
    area.size = {std::max(std::round(fitted.width), 1.0f), std::max(std::round(fitted.height), 1.0f)};
    const Vec2 margin = room.center() - area.size.center();
    area.origin = {std::floor(margin.x), std::floor(margin.y)};
}

Vec2 Viewport::toPixel(Vec2 point) const
{
    return area.origin +
           Vec2(point.x * (area.size.width / picture.width), point.y * (area.size.height / picture.height));
}

Vec2 Viewport::toPoint(Vec2 pixel) const
{
    const Vec2 inArea = pixel - area.origin;
    return {inArea.x * (picture.width / area.size.width), inArea.y * (picture.height / area.size.height)};
}

} // namespace engine
