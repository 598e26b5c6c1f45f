/*
 * Maintains the scene tree, where parents hold counted references to children and children point
 * back without owning. The child list stays sorted by z at every insertion, and drawing relies on
 * that order. Removal detaches a child first and then dismisses its subtree, which stops its work
 * and calls `onRemoved` from the top down. Transforms are built from a cached shape plus the
 * position, and multiplied up the parents for world coordinates.
 */
#include "engine/scene/Node.h"

#include "engine/core/Error.h"

#include <algorithm>

namespace engine {

namespace {

int liveNodes = 0;

} // namespace

Node* Node::create()
{
    return pooled(new Node);
}

Node::Node()
{
    ++liveNodes;
}

Node::~Node()
{
    // Watchers expire first, so none can reach this half-destroyed node while the children are
    // being told.
    watched.reset();
    // All are cut loose before any is told, because one may reach for another.
    const auto orphans = std::exchange(children, {});
    for (const Ref<Node>& child : orphans)
        child->parent = nullptr;
    for (const Ref<Node>& child : orphans) {
        // The others are about to be destroyed, and will see to their own children then.
        if (child->getReferenceCount() > 1)
            child->dismiss();
    }
    --liveNodes;
}

int Node::getLiveCount()
{
    return liveNodes;
}

std::weak_ptr<Node> Node::watch()
{
    // The deleter does nothing, because the reference count alone decides the node's lifetime.
    // This pointer exists only to expire with the node, and later calls share it.
    if (!watched)
        watched.reset(this, [](Node*) {});
    return watched;
}

void Node::addChild(Node* child)
{
    if (!child)
        throw Error("Node::addChild() the child is null.");
    if (child->parent)
        throw Error("Node::addChild() the child already has a parent.");
    child->parent = this;
    insertInOrder(child);
}

void Node::addChild(Node* child, int z)
{
    // A child that is about to be refused keeps its z; changing it would break the sorted order in
    // its present parent.
    if (child && !child->parent)
        child->zValue = z;
    addChild(child);
}

void Node::addChild(Node* child, int z, int tag)
{
    addChild(child, z);
    child->setTag(tag);
}

void Node::insertInOrder(Ref<Node> child)
{
    // The search finds the place after all equals: a new 0 among -1, 0, 0, 2 goes just before the
    // 2.
    const auto above =
        std::ranges::upper_bound(children, child->zValue, {}, [](Node* node) { return node->zValue; });
    children.insert(above, std::move(child));
}

Ref<Node> Node::takeOut(Node& child)
{
    // `child` must be in the list, since the result of the search is used unchecked.
    const auto slot = std::ranges::find(children, &child, &Ref<Node>::get);
    Ref<Node> taken = std::move(*slot);
    children.erase(slot);
    return taken;
}

void Node::removeChild(Node* child)
{
    if (!child || child->parent != this)
        return;
    // This reference keeps the child alive through `dismiss`, even if the parent held the last
    // one.
    const Ref<Node> removed = takeOut(*child);
    removed->parent = nullptr;
    removed->dismiss();
}

void Node::removeChildByTag(int tag)
{
    removeChild(findChild(tag));
}

void Node::removeAllChildren()
{
    // The list is read afresh each time, because `onRemoved` may change it.
    while (!children.empty())
        removeChild(children.back());
}

void Node::removeFromParent()
{
    if (parent)
        parent->removeChild(this);
}

void Node::dismiss()
{
    stopAllActions();
    wantsUpdate = false;
    lateStep.reset();
    onRemoved();
    // A copy, because `onRemoved` may change the tree.
    for (const Ref<Node>& child : std::vector(children))
        child->dismiss();
}

Node* Node::findChild(int tag) const
{
    const auto found = std::ranges::find(children, tag, [](Node* node) { return node->tagValue; });
    return found == children.end() ? nullptr : found->get();
}

bool Node::isSettled() const
{
    const auto endless = [](const auto& running) {
        return running->target.stopped || running->action.isEndless();
    };
    // Stopped actions count as endless here, since they will not run again.
    return !hasWorkLeft() && std::ranges::all_of(runningActions, endless) &&
           std::ranges::all_of(children, [](const Ref<Node>& child) { return child->isSettled(); });
}

bool Node::isInRunningScene() const
{
    return parent ? parent->isInRunningScene() : isRunningRoot;
}

void Node::setZ(int z)
{
    // The new z is stored before the node is put back, as the insertion sorts by it. An unchanged
    // z leaves the order among equals alone.
    if (std::exchange(zValue, z) != z && parent)
        parent->insertInOrder(parent->takeOut(*this));
}

void Node::setSize(Size size)
{
    place.size = size;
    renewShape();
}

void Node::setAnchor(Vec2 anchor)
{
    place.anchor = anchor;
    renewShape();
}

void Node::setScale(float scaleX, float scaleY)
{
    place.scale = {scaleX, scaleY};
    renewShape();
}

void Node::setRotation(float degrees)
{
    place.rotation = degrees;
    renewShape();
}

void Node::positionByCorner()
{
    place.byCorner = true;
    renewShape();
}

void Node::renewShape()
{
    // The shape keeps the pivot fixed under scaling and turning. For a 100 by 40 box anchored at
    // its centre, the pivot is (50, 20); at scale 2 without rotation the origin becomes (-100,
    // -40), or (-50, -20) when positioned by corner.
    const Vec2 pivot(place.anchor.x * place.size.width, place.anchor.y * place.size.height);
    place.shape = Transform::place(place.byCorner ? pivot : Vec2(), place.rotation, place.scale);
    place.shape.origin -= place.shape.applyToVector(pivot);
}

Transform Node::getTransform() const
{
    // The position is added only here, so moving a node needs no `renewShape`.
    return {place.shape.xAxis, place.shape.yAxis, place.shape.origin + place.position};
}

Transform Node::getWorldTransform() const
{
    return parent ? parent->getWorldTransform() * getTransform() : getTransform();
}

void Node::runAction(Action action)
{
    runningActions.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), {*this}}));
}

void Node::stopAllActions()
{
    // A frame may already have listed these actions; the flag makes it skip them.
    for (const auto& running : std::exchange(runningActions, {}))
        running->target.stopped = true;
}

void Node::scheduleLateStep(std::function<void(float)> step)
{
    lateStep = std::make_shared<std::function<void(float)>>(std::move(step));
}

void Node::render(Renderer& renderer, const Transform& parentToWorld)
{
    if (look.visible)
        drawTree(renderer, parentToWorld * getTransform());
}

void Node::drawTree(Renderer& renderer, const Transform& toWorld)
{
    // One iterator runs through both loops, so drawing must not add or remove children of this
    // node.
    auto child = children.begin();
    for (; child != children.end() && (*child)->zValue < 0; ++child)
        (*child)->render(renderer, toWorld);
    // Zero opacity skips only the node's own picture; its children are still drawn.
    if (look.opacity > 0)
        draw(renderer, toWorld);
    for (; child != children.end(); ++child)
        (*child)->render(renderer, toWorld);
}

} // namespace engine
