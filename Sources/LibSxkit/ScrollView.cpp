/*
 * Moves the content with the finger and, after the release, takes each axis through its own
 * states: glide, then spring back or rest. A drag records recent positions in the track; the
 * release stores the time and picks the states, and update() turns both into one step per frame
 * through slide(). Nothing slides while a finger is down.
 */
#include "LibSxkit/ScrollView.h"

#include "LibSxkit/Create.h"
#include "LibSxkit/GameClock.h"
#include "engine/scene/Shape.h"
#include "engine/scene/StencilClip.h"
#include "plib/Numeric.h"

#include <algorithm>
#include <array>
#include <cmath>

using engine::Size;
using engine::Vec2;

namespace sxlib {

namespace {

constexpr std::size_t TRACK_LENGTH = 12;
constexpr float GLIDE_MILLISECONDS = 300;
/// The glide's first speed, in lengths of the track a second.
constexpr float GLIDE_SPEED = 10;
constexpr float GLIDE_SPEED_PAST_EDGE = 2;
/// The share of the glide after which an edge no longer gives way.
constexpr float EDGE_PATIENCE = 0.5f;
constexpr double SPRING_DAMPING = 0.85;

/// What one frame of springing back leaves of a distance past an edge.
float __restore_diff(float distance)
{
    // Under one point it lands exactly on the edge, which isPastEdge() needs since it compares for
    // equality. Above that, 40 becomes 34, then 28.9.
    return distance < 1 ? 0 : static_cast<float>(distance * SPRING_DAMPING);
}

} // namespace

ScrollView* ScrollView::create(Size size, Node* content, Vec2 position)
{
    ScrollView* view = initOrThrow(new ScrollView(content), "ScrollView::create() failed to initialize.");
    view->setSize(size);
    view->setAnchor(engine::ANCHOR_CENTER);
    view->scheduleUpdate();

    const std::array window{Vec2(0, 0), Vec2(size.width, 0), Vec2(size.width, size.height),
                            Vec2(0, size.height)};
    auto* clip = engine::StencilClip::create(engine::Shape::createPolygon(window));
    view->addChild(clip);

    content->setAnchor({0, 0});
    content->setPosition(position);
    clip->addChild(content);
    return view;
}

bool ScrollView::init()
{
    TouchHandler steps;
    steps.onBegan = [this](Node*, Vec2 position) { beginDrag(position); };
    steps.onMoved = [this](Node*, Vec2 position) { drag(position); };
    steps.onFinished = [this](Node*, Vec2 position) {
        endDrag();
        finishChildTouchIfTap(touchStart, position);
    };
    steps.onCanceled = [this](Node*, Vec2 position) {
        endDrag();
        cancelChildTouch(position);
    };
    return InteractiveNode::init(std::move(steps), nullptr);
}

void ScrollView::beginDrag(Vec2 position)
{
    touchStart = position;
    contentOrigin = content->getPosition();
    track.clear();
    touching = true;
    beginChildTouch(position);
}

void ScrollView::drag(Vec2 position)
{
    const Vec2 pulledTo = contentOrigin + (position - touchStart);
    if (range(&Vec2::x) > 0)
        content->setX(pulledTo.x);
    if (range(&Vec2::y) > 0)
        content->setY(pulledTo.y);

    track.push_back(position);
    // Only the latest positions count, so the glide follows how the finger moved at the end and
    // not the whole drag.
    if (track.size() > TRACK_LENGTH)
        track.pop_front();
}

void ScrollView::endDrag()
{
    touching = false;
    releaseTime = GameClock::getGameTime();
    renewSlidingState();
}

void ScrollView::renewSlidingState()
{
    slideStateX = stateAfterRelease(&Vec2::x);
    slideStateY = stateAfterRelease(&Vec2::y);
}

ScrollView::SlideState ScrollView::stateAfterRelease(Axis axis) const
{
    // Must come first: content that fits may lie anywhere, but nearestInRange() would count any
    // coordinate other than 0 as past an edge.
    if (range(axis) == 0)
        return SlideState::Resting;
    return isPastEdge(axis) ? SlideState::Springing : SlideState::Gliding;
}

void ScrollView::update(float seconds)
{
    if (touching)
        return;
    content->setX(slide(&Vec2::x, slideStateX, plib::intpolu, seconds));
    content->setY(slide(&Vec2::y, slideStateY, plib::intpol, seconds));
}

float ScrollView::slide(Axis axis, SlideState& state, Curve glideCurve, float seconds) const
{
    const float coordinate = content->getPosition().*axis;
    const bool pastEdge = isPastEdge(axis);
    const float progress = glideProgress();

    // A glide inside the range lasts its full 300 ms, but past an edge it gives way to the spring
    // after 150. A release with fewer than two recorded moves has infinite progress and so leaves
    // Gliding here, before the track is read below.
    if (state == SlideState::Gliding && progress > (pastEdge ? EDGE_PATIENCE : 1))
        state = pastEdge ? SlideState::Springing : SlideState::Resting;

    if (state == SlideState::Gliding) {
        const float speed = glideCurve(pastEdge ? GLIDE_SPEED_PAST_EDGE : GLIDE_SPEED, 0, progress);
        // A track that spans 60 points, at a curve value of 10, gives 600 points a second, or 10
        // in a frame of 1/60 s.
        return coordinate + (track.back() - track.front()).*axis * speed * seconds;
    }
    if (state == SlideState::Springing) {
        // The state stays Springing once the edge is reached; isSliding() tells the end by the
        // position.
        const float edge = nearestInRange(axis);
        return edge + std::copysign(__restore_diff(std::abs(coordinate - edge)), coordinate - edge);
    }
    return coordinate;
}

float ScrollView::glideProgress() const
{
    // It takes two positions to have a direction.
    if (track.size() < 2)
        return INFINITY;
    return static_cast<float>(GameClock::getGameTime() - releaseTime) / GLIDE_MILLISECONDS;
}

float ScrollView::range(Axis axis) const
{
    const Size whole = content->getSize();
    const Size shown = getSize();
    return std::max(Vec2(whole.width - shown.width, whole.height - shown.height).*axis, 0.0f);
}

float ScrollView::nearestInRange(Axis axis) const
{
    // With content 500 wide in a window of 300, x may run from -200 to 0: 30 gives 0, and -230
    // gives -200.
    return std::clamp(content->getPosition().*axis, -range(axis), 0.0f);
}

} // namespace sxlib
