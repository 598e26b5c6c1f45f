/*
 * A panel is touched as one node and hands the touch on to a child, which is looked up again for
 * each event.
 */
#include "LibSxkit/Panel.h"

#include "LibSxkit/Create.h"

using engine::Vec2;

Panel* Panel::create(engine::Size size)
{
    Panel* panel = sxlib::initOrThrow(new Panel, "Panel::create() Failed to initialize.");
    panel->setSize(size);
    panel->setAnchor(engine::ANCHOR_CENTER);
    return panel;
}

bool Panel::init()
{
    TouchHandler routing;
    routing.onBegan = [this](Node*, Vec2 position) { beginChildTouch(position); };
    routing.onMoved = [this](Node*, Vec2 position) {
        if (InteractiveNode* child = getTouchedChild())
            child->invokeTouchMoved(position);
    };
    routing.onFinished = [this](Node*, Vec2 position) {
        // The child is taken, not just read, because the touch ends here.
        if (InteractiveNode* child = takeTouchedChild())
            child->invokeTouchEnded(position);
    };
    routing.onCanceled = [this](Node*, Vec2 position) { cancelChildTouch(position); };
    // With no test of its own, the panel is hit anywhere in its box.
    return InteractiveNode::init(std::move(routing), nullptr);
}
