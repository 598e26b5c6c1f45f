#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// Where on a surface the picture lies: as large as it fits and centred, on whole pixels.
class Viewport {
public:
    Viewport(PixelSize surface, Size picture);

    PixelSize getSurface() const { return surface; }
    /// The picture in points.
    Size getPicture() const { return picture; }
    /// The picture in pixels from the surface's lower left corner.
    const Rect& getArea() const { return area; }
    float getPixelsPerPoint() const { return area.size.width / picture.width; }

    /// Between points of the picture and pixels from the surface's lower left corner.
    Vec2 toPixel(Vec2 point) const;
    Vec2 toPoint(Vec2 pixel) const;

private:
    PixelSize surface;
    Size picture;
    Rect area;
};

} // namespace engine
