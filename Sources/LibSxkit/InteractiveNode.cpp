/*
 * Decides whether a touch hits the node and passes it to the handler's callbacks. Both ways to
 * make a node end in the two-argument `init`, which stores the handler and the test. Marked nodes
 * and numbered functions are separate tables, filled once per key.
 */
#include "LibSxkit/InteractiveNode.h"

#include "LibSxkit/Create.h"
#include "LibSxkit/LibSxkit.h"

using engine::Vec2;

InteractiveNode* InteractiveNode::create()
{
    auto* node = sxlib::initOrThrow(new InteractiveNode, "InteractiveNode::create() Failed to initialize.",
                                    TouchHandler(), TouchTest());
    // This has to follow `init`, which turns touches on.
    node->setTouchable(false);
    return node;
}

bool InteractiveNode::init(TouchHandler touchHandler, TouchTest test)
{
    if (!Node::init())
        return false;
    touchable = true;
    handler = std::move(touchHandler);
    touchTest = std::move(test);
    return true;
}

bool InteractiveNode::init()
{
    throw plib::error("InteractiveNode::init() Use init(TouchHandler, std::function<>) instead.");
}

bool InteractiveNode::checkTouched(Vec2 position)
{
    // The test gets the node as well, so one function can serve several nodes.
    return touchTest ? touchTest(this, position) : sxlib::containsPoint(this, position.x, position.y);
}

void InteractiveNode::invokeTouchEnded(Vec2 position)
{
    // The position is tested afresh, so a touch that began on the node but slid off it is
    // cancelled. `isTouchable` is not asked: a touch under way still ends properly if the node was
    // hidden meanwhile.
    if (checkTouched(position))
        invokeTouchFinished(position);
    else
        invokeTouchCanceled(position);
}

void InteractiveNode::addMarkedNode(int key, Node* node)
{
    if (!markedNodes.add(key, node))
        throw plib::error("Panel::addMarkedNode() Same key exists!");
}

void InteractiveNode::addFunc(int index, const Func& func)
{
    if (!funcs.emplace(index, func).second)
        throw plib::error("InteractiveNode::addFunc() idx is duplicated.");
}

void InteractiveNode::invokeFunc(int index, void* argument)
{
    const auto found = funcs.find(index);
    if (found == funcs.end())
        throw plib::error("InteractiveNode::invokeFunc() idx is not exists.");
    notify(found->second, this, argument);
}

void InteractiveNode::layOutImages(engine::Size size, std::initializer_list<Node*> images)
{
    setSize(size);
    setAnchor(engine::ANCHOR_CENTER);
    for (Node* image : images) {
        image->setPosition(size.center());
        // One node may stand for several images.
        if (image->getParent() != this)
            addChild(image);
    }
}

// Hiding comes first: if both images are the same node, the second call leaves it visible, while
// the opposite order would hide it.
void InteractiveNode::showEither(bool first, Node* firstImage, Node* secondImage)
{
    (first ? secondImage : firstImage)->setVisible(false);
    (first ? firstImage : secondImage)->setVisible(true);
}
