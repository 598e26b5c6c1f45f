/*
 * Passes a container's touch on to one of its keyed children. `beginChildTouch` picks the child
 * and remembers its key, and the subclass's handlers then reach it through that key until
 * `takeTouchedChild` clears it.
 */
#include "LibSxkit/ContainerNode.h"

#include "plib/Error.h"

#include <cmath>

using engine::Vec2;

namespace {

/// A finger that has moved this far, along both axes together, is dragging.
constexpr float DRAG_DISTANCE = 20;

} // namespace

void ContainerNode::addInteractiveNode(int key, InteractiveNode* node)
{
    if (!interactiveNodes.emplace(key, node).second)
        throw plib::error("ContainerNode::addInteractiveNode() Same key exists!");
}

InteractiveNode* ContainerNode::getInteractiveNode(int key) const
{
    const auto found = interactiveNodes.find(key);
    if (found == interactiveNodes.end())
        throw plib::error("ContainerNode::getInteractiveNode() key is not exists.");
    return found->second;
}

void ContainerNode::beginChildTouch(Vec2 position)
{
    // The last touch never ended if the container left its surface in the middle of it.
    cancelChildTouch(position);
    for (const auto& [key, child] : interactiveNodes) {
        if (child->acceptsTouch(position)) {
            // Remembered before the child is told, so that its callback already finds the touch
            // assigned.
            touchedKey = key;
            child->invokeTouchBegan(position);
            return;
        }
    }
}

InteractiveNode* ContainerNode::getTouchedChild() const
{
    // Keys are never removed from the map, so a remembered key still has its node.
    return touchedKey ? getInteractiveNode(*touchedKey) : nullptr;
}

InteractiveNode* ContainerNode::takeTouchedChild()
{
    InteractiveNode* child = getTouchedChild();
    // Cleared before the caller tells the child, so a callback that leads back here finds no touch
    // to end twice.
    touchedKey.reset();
    return child;
}

void ContainerNode::cancelChildTouch(Vec2 position)
{
    if (InteractiveNode* child = takeTouchedChild())
        child->invokeTouchCanceled(position);
}

void ContainerNode::finishChildTouchIfTap(Vec2 start, Vec2 position)
{
    const Vec2 moved = position - start;
    // The distances along the axes are added: a move of (12, -9) makes 21 and cancels, while (12,
    // -7) makes 19 and still finishes the touch as a tap.
    if (std::abs(moved.x) + std::abs(moved.y) >= DRAG_DISTANCE)
        cancelChildTouch(position);
    else if (InteractiveNode* child = takeTouchedChild())
        child->invokeTouchFinished(position);
}
