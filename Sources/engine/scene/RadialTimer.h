#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite of which only a sector shows: so many percent, clockwise from twelve o'clock.
class RadialTimer : public Sprite {
public:
    /// From a frame of a loaded sprite sheet, at 0 percent.
    static RadialTimer* create(std::string_view frameName);

    float getPercentage() const { return percentage; }
    /// Clamped to 0 to 100.
    void setPercentage(float percent);

protected:
    using Sprite::Sprite;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    float percentage = 0;
};

} // namespace engine
