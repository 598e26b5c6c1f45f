#pragma once

#include "LibSxkit/MarkedNodes.h"
#include "LibSxkit/TouchHandler.h"

#include <functional>
#include <unordered_map>

/// A target for touches. It does not listen for them: the scene or a container that it is registered
/// with calls it. It also remembers parts of itself by key, and carries numbered functions for others
/// to invoke. Any of its callbacks may remove the node.
class InteractiveNode : public engine::Node {
public:
    using TouchTest = std::function<bool(engine::Node*, engine::Vec2 position)>;
    using Func = std::function<void(InteractiveNode*, void* argument)>;

    /// A node without a handler, and not touchable.
    static InteractiveNode* create();
    /// Makes the node touchable. `test`, if set, replaces the test against the node's box.
    bool init(TouchHandler touchHandler, TouchTest test);
    /// Always throws: a node needs its handler.
    bool init() override;

    void setTouchable(bool on) { touchable = on; }
    /// Replaces the test against the node's box; an empty one brings that back.
    void setTouchTest(TouchTest test) { touchTest = std::move(test); }
    /// Only the node's own visibility counts, not that of its parents.
    bool isTouchable() const { return isVisible() && touchable; }
    /// Whether a position in the world is on the node.
    bool checkTouched(engine::Vec2 position);
    /// Whether a touch may begin on the node there.
    bool acceptsTouch(engine::Vec2 position) { return isTouchable() && checkTouched(position); }

    void invokeTouchBegan(engine::Vec2 position) { notify(handler.onBegan, this, position); }
    void invokeTouchMoved(engine::Vec2 position) { notify(handler.onMoved, this, position); }
    void invokeTouchFinished(engine::Vec2 position) { notify(handler.onFinished, this, position); }
    void invokeTouchCanceled(engine::Vec2 position) { notify(handler.onCanceled, this, position); }
    /// Finishes the touch if `position` is on the node, and cancels it otherwise.
    void invokeTouchEnded(engine::Vec2 position);

    /// The node is not retained. Throws if the key is taken.
    void addMarkedNode(int key, engine::Node* node);
    /// Null if the key is unknown.
    engine::Node* getMarkedNode(int key) const { return markedNodes.find(key); }

    /// Throws if the index is taken.
    void addFunc(int index, const Func& func);
    /// Throws if the index is unknown.
    void invokeFunc(int index, void* argument);

protected:
    InteractiveNode() = default;

    /// Calls a callback if it is set. It runs as a copy, and the node outlives it, so it may replace
    /// itself or remove the node.
    template <class Callback, class... Args>
    void notify(Callback callback, Args... args)
    {
        const engine::Ref<engine::Node> keepAlive(this);
        if (callback)
            callback(args...);
    }

    /// Sizes the node, anchors it at its centre and adds the images there, in order.
    void layOutImages(engine::Size size, std::initializer_list<engine::Node*> images);
    /// Shows one of two images, which may be the same node.
    static void showEither(bool first, engine::Node* firstImage, engine::Node* secondImage);

private:
    bool touchable = false;
    TouchHandler handler;
    TouchTest touchTest;
    sxlib::MarkedNodes markedNodes;
    std::unordered_map<int, Func> funcs;
};
