/*
 * Draws part of a sprite's frame as a fan around its centre, rebuilt from the percentage on each
 * draw. The fan's rim follows the edge of the frame, not a circle.
 */
#include "engine/scene/RadialTimer.h"

#include "engine/graphics/ImageCache.h"
#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float FULL = 100;
constexpr float QUARTER_TURN = FULL_TURN / 4;

/// Where a clock's hand, so many degrees past twelve, leaves a box that is the clock's face.
Vec2 edgePoint(Size box, float degrees)
{
    // Clock degrees run clockwise from the top, the library's counterclockwise from the right: 0
    // becomes 90 and 90 becomes 0.
    const Vec2 hand = Vec2::fromAngle(QUARTER_TURN - degrees);
    // Scaling the larger part to 1 puts the point on the square's edge: at 45 degrees it is the
    // corner (1, 1).
    const Vec2 edge = hand / std::max(std::abs(hand.x), std::abs(hand.y));
    return {box.width * (1 + edge.x) / 2, box.height * (1 + edge.y) / 2};
}

} // namespace

RadialTimer* RadialTimer::create(std::string_view frameName)
{
    return pooled(new RadialTimer(images().getFrame(frameName), frameName));
}

void RadialTimer::setPercentage(float percent)
{
    percentage = std::clamp(percent, 0.0f, FULL);
}

void RadialTimer::draw(Renderer& renderer, const Transform& toWorld)
{
    const Size box = getFrame().rect.size;
    const float sweep = FULL_TURN * percentage / FULL;
    std::vector<Vec2> sector{box.center(), edgePoint(box, 0)};
    // Without the box's corners the rim would cut straight across them. At 30 percent the sweep is
    // 108 degrees, so only the corner at 45 is added.
    for (float corner = QUARTER_TURN / 2; corner < sweep; corner += QUARTER_TURN)
        sector.push_back(edgePoint(box, corner));
    sector.push_back(edgePoint(box, sweep));
    renderer.drawFan(getFrame(), sector, toWorld, getTint().premultiplied());
}

} // namespace engine
