/*
 * Scrolls a strip of equal items along one axis by keeping a single scroll position and placing
 * every item from it. A touch moves that position directly; its end picks a target, and update()
 * then closes the distance frame by frame until it lands there. Code that changes the position has
 * to call updateChildrenPos() afterwards, which in a circular strip also folds position and target
 * back into one lap.
 */
#include "LibSxkit/Pivot.h"

#include "LibSxkit/Create.h"
#include "engine/scene/RectClip.h"
#include "plib/Numeric.h"

#include <algorithm>
#include <cmath>

using engine::Size;
using engine::Vec2;

namespace sxlib {

namespace {

/// A drag between these fractions of an item is a flick.
constexpr float SHORTEST_FLICK = 0.1f;
// From half an item on, rounding alone reaches the neighbour, and a flick on top of it would move
// two items.
constexpr float LONGEST_FLICK = 0.5f;
/// Each frame of a snap covers this share of the way that is left, until less than a point is.
constexpr float SNAP_SHARE = 0.25f;
constexpr float SNAP_ARRIVAL = 1;

} // namespace

Pivot::Pivot(Size itemSize, Orientation orientation, bool circular)
    : circular(circular), itemSize(itemSize),
      axis(orientation == Orientation::Horizontal ? &Vec2::x : &Vec2::y)
{
}

Pivot* Pivot::create(Size viewSize, Size itemSize, Orientation orientation, int index, bool circular,
                     const plib::Enumerable<Node*>& items)
{
    Pivot* pivot =
        initOrThrow(new Pivot(itemSize, orientation, circular), "Pivot::create() failed to initialize.");
    pivot->setSize(viewSize);
    pivot->setAnchor(engine::ANCHOR_CENTER);
    pivot->scheduleUpdate();

    auto* clip = engine::RectClip::create({Vec2(), viewSize});
    pivot->addChild(clip);
    for (Node* item : items) {
        item->setAnchor({0, 0});
        clip->addChild(item);
        pivot->items.push_back(item);
    }
    // Comes last, because margin() needs the view size and only items already in the list are
    // placed.
    pivot->setPivotIndex(index);
    return pivot;
}

bool Pivot::init()
{
    TouchHandler steps;
    steps.onBegan = [this](Node*, Vec2 position) { beginDrag(position); };
    steps.onMoved = [this](Node*, Vec2 position) { drag(position); };
    steps.onFinished = [this](Node*, Vec2 position) {
        finalizeTouch(position);
        finishChildTouchIfTap(touchStart, position);
    };
    steps.onCanceled = [this](Node*, Vec2 position) {
        finalizeTouch(position);
        cancelChildTouch(position);
    };
    return InteractiveNode::init(std::move(steps), nullptr);
}

void Pivot::beginDrag(Vec2 position)
{
    dragStartOffset = offset;
    touchStart = position;
    dragging = true;
    beginChildTouch(position);
}

void Pivot::drag(Vec2 position)
{
    // Measured from the start of the touch, so that no error adds up over the moves. The other
    // coordinate changes too, but getChildPosition() reads only the one along the axis.
    offset = dragStartOffset + (position - touchStart);
    updateChildrenPos();
}

void Pivot::finalizeTouch(Vec2 position)
{
    dragging = false;
    snapping = true;
    snapTarget = offset;

    const float extent = extentOf(1);
    float& target = snapTarget.*axis;
    target = plib::fround(target, extent);

    // With items of 100, a drag from 0 to -30 rounds back to 0 and the flick then adds -100, which
    // centres item 1; a drag to -70 gets there by rounding alone.
    const float dragged = (position - touchStart).*axis;
    if (std::abs(dragged) > SHORTEST_FLICK * extent && std::abs(dragged) < LONGEST_FLICK * extent)
        target += std::copysign(extent, dragged);
    if (!circular)
        target = std::clamp(target, -extentOf(lastIndex()), 0.0f);
}

void Pivot::update(float /*seconds*/)
{
    if (dragging || !snapping)
        return;
    const float left = snapTarget.*axis - offset.*axis;
    if (std::abs(left) < SNAP_ARRIVAL) {
        offset.*axis = snapTarget.*axis;
        snapping = false;
    } else {
        offset.*axis += left * SNAP_SHARE;
    }
    updateChildrenPos();
}

float Pivot::getPivotNormalizedPos() const
{
    if (circular)
        throw plib::error("Pivot::getPivotNormalizedPos() Not supported");
    return lastIndex() == 0 ? 0 : offset.*axis / extentOf(lastIndex());
}

int Pivot::getPivotIndex(Vec2 position) const
{
    const int nearest = -static_cast<int>(std::floor(position.*axis / extentOf(1) + 0.5f));
    // An empty carousel takes this way too, which gives 0 and keeps the remainder below from
    // dividing by zero.
    if (!circular || items.empty())
        return std::clamp(nearest, 0, lastIndex());
    // The remainder of a negative number is not positive in C++, hence the second step: of five
    // items, -1 becomes 4.
    return (nearest % itemCount() + itemCount()) % itemCount();
}

void Pivot::setPivotIndex(int index)
{
    offset = {};
    offset.*axis = extentOf(-index);
    updateChildrenPos();
}

Vec2 Pivot::getChildPosition(int index) const
{
    Vec2 position = margin();
    position.*axis += extentOf(getSlot(index)) + offset.*axis;
    return position;
}

void Pivot::updateChildrenPos()
{
    if (circular)
        wrapOffset();
    for (int i = 0; i < itemCount(); ++i)
        items[i]->setPosition(getChildPosition(i));
}

void Pivot::wrapOffset()
{
    // Five items of 100 make a lap of 500: 30 becomes -470, and -520 becomes -20.
    const float lap = extentOf(itemCount());
    const float shift = offset.*axis > 0 ? -lap : offset.*axis < -lap ? lap : 0;
    offset.*axis += shift;
    // A target that stayed behind would be chased round and round.
    snapTarget.*axis += shift;
}

int Pivot::getSlot(int index) const
{
    if (!circular)
        return index;
    // In a view of 300 with five items of 100 the margin is 100. At -350 the last item ends at
    // 250, so item 0 takes slot 5 and starts there.
    const bool gapBeforeFirst = offset.*axis > -(margin().*axis);
    const bool gapAfterLast = offset.*axis < margin().*axis - extentOf(lastIndex());
    if (index == lastIndex() && gapBeforeFirst)
        return -1;
    // The last two items are what is seen before that gap.
    if (index < itemCount() - 2 && gapAfterLast)
        return index + itemCount();
    return index;
}

float Pivot::extentOf(int count) const
{
    return Vec2(itemSize.width, itemSize.height).*axis * static_cast<float>(count);
}

} // namespace sxlib
