#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Counted.h"
#include "engine/core/Geometry.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Renderer;

/// An element of the scene graph: a box with a place in its parent, children that it holds a reference
/// to, and actions and per-frame steps of its own. Those run only while the node is in the running
/// scene, hidden or not, and the engine holds no reference for their sake.
///
/// A node's own coordinates start at the lower left corner of its box. Its anchor, a fraction of the
/// box, is the point that lies at its position and that it scales and turns about. Colour and opacity
/// are not passed on to children.
class Node : public Counted {
public:
    static constexpr int NO_TAG = -1;

    /// An empty node without size, anchored at (0, 0). Like every `create`, it gives a pooled node.
    static Node* create();
    /// The second step of construction, for subclasses; false if it failed.
    virtual bool init() { return true; }

    // The tree

    /// Children are drawn by rising z, those below 0 behind their parent, and otherwise in the order
    /// of adding. Throws if `child` is null or has a parent.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// Removal ends the actions and steps of the child and of all below it. These do nothing if there
    /// is no such child or parent.
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    void removeAllChildren();
    void removeFromParent();

    Node* getParent() const { return parent; }
    /// In drawing order.
    const std::vector<Ref<Node>>& getChildren() const { return children; }
    /// The first child with the tag, or null.
    Node* findChild(int tag) const;
    /// Whether the node is part of the scene that is being shown.
    bool isInRunningScene() const;

    int getTag() const { return tagValue; }
    void setTag(int tag) { tagValue = tag; }
    int getZ() const { return zValue; }
    /// A node whose z changes goes on top of its new equals.
    void setZ(int z);

    // Geometry

    Vec2 getPosition() const { return place.position; }
    void setPosition(Vec2 position) { place.position = position; }
    void setPosition(float x, float y) { place.position = {x, y}; }
    float getX() const { return place.position.x; }
    float getY() const { return place.position.y; }
    void setX(float x) { place.position.x = x; }
    void setY(float y) { place.position.y = y; }

    /// The content size: that of the box before scaling.
    Size getSize() const { return place.size; }
    void setSize(Size size);
    Vec2 getAnchor() const { return place.anchor; }
    void setAnchor(Vec2 anchor);

    /// The scale of a node that is scaled evenly.
    float getScale() const { return place.scale.x; }
    float getScaleX() const { return place.scale.x; }
    float getScaleY() const { return place.scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleY(float scaleY) { setScale(place.scale.x, scaleY); }

    /// Degrees, clockwise.
    float getRotation() const { return place.rotation; }
    void setRotation(float degrees);

    /// From the node's coordinates to its parent's, and to those of the screen.
    Transform getTransform() const;
    Transform getWorldTransform() const;
    Vec2 toWorld(Vec2 localPoint) const { return getWorldTransform().apply(localPoint); }
    Vec2 toLocal(Vec2 worldPoint) const { return getWorldTransform().inverse().apply(worldPoint); }

    // Looks

    /// A hidden node hides all below it.
    bool isVisible() const { return look.visible; }
    void setVisible(bool visible) { look.visible = visible; }
    Color getColor() const { return look.color; }
    void setColor(Color color) { look.color = color; }
    std::uint8_t getOpacity() const { return look.opacity; }
    void setOpacity(std::uint8_t opacity) { look.opacity = opacity; }

    // What users attach

    /// Any copyable value; `{}` takes it away.
    void setUserData(std::any data) { attachedData = std::move(data); }
    bool hasUserData() const { return attachedData.has_value(); }
    /// `T{}` if there is none; throws `std::bad_any_cast` if it is of another type.
    template <class T>
    T getUserData() const
    {
        return hasUserData() ? std::any_cast<T>(attachedData) : T{};
    }
    /// The node holds a reference to its user object.
    void setUserObject(Counted* object) { attachedObject = object; }
    Counted* getUserObject() const { return attachedObject; }

    /// A pointer that owns nothing and expires when the node is destroyed.
    std::weak_ptr<Node> watch();

    // Time. A frame runs every action, then every `update`, then every late step, parents first.

    void runAction(Action action);
    void stopAllActions();
    int getActionCount() const { return static_cast<int>(runningActions.size()); }

    /// Has `update` called on every frame.
    void scheduleUpdate() { wantsUpdate = true; }
    virtual void update(float /*seconds*/) {}
    /// Has `step` called on every frame with the frame time, in place of any earlier late step.
    void scheduleLateStep(std::function<void(float seconds)> step);

    /// Whether nothing in the subtree is on its way to an end: each action there is endless, and no
    /// node has work left. What moves for ever, such as a spin or a twinkle, leaves a tree settled.
    bool isSettled() const;
    /// Whether the node's own `update` still has a change to make, such as a glide that has not
    /// arrived. By default it has none.
    virtual bool hasWorkLeft() const { return false; }

    /// Draws the node and all below it; `parentToWorld` says where its parent is.
    void render(Renderer& renderer, const Transform& parentToWorld);

    /// How many nodes exist.
    static int getLiveCount();

protected:
    Node();
    ~Node() override;

    /// Called when the node, or one above it, loses its parent, and when its scene is replaced or the
    /// engine shuts down: the moment to let go of references that would keep the node alive.
    virtual void onRemoved() {}

    /// Draws the node's own picture.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}
    /// Draws the node's own picture among its children.
    virtual void drawTree(Renderer& renderer, const Transform& toWorld);

    /// The node's colour with its opacity.
    Rgba getTint() const { return {look.color.r, look.color.g, look.color.b, look.opacity}; }
    /// Makes the position that of the box's lower left corner, whatever the anchor.
    void positionByCorner();

private:
    friend class Director;
    friend class FrameSteps;

    struct Place {
        Vec2 position;
        Vec2 anchor;
        Vec2 scale{1, 1};
        Size size;
        float rotation = 0;
        bool byCorner = false;
        /// The transform for position (0, 0), kept because most nodes only ever move.
        Transform shape;
    };
    struct Look {
        Color color;
        std::uint8_t opacity = OPAQUE;
        bool visible = true;
    };
    struct RunningAction {
        Action action;
        Action::Target target;
    };

    void renewShape();
    void insertInOrder(Ref<Node> child);
    Ref<Node> takeOut(Node& child);
    /// Ends the actions and steps of the whole subtree and tells its nodes.
    void dismiss();

    Place place;
    Look look;
    bool wantsUpdate = false;
    bool isRunningRoot = false;
    int zValue = 0;
    int tagValue = NO_TAG;
    Node* parent = nullptr;
    std::vector<Ref<Node>> children;
    std::vector<std::shared_ptr<RunningAction>> runningActions;
    std::shared_ptr<std::function<void(float)>> lateStep;
    std::any attachedData;
    Ref<Counted> attachedObject;
    std::shared_ptr<Node> watched;
};

/// The anchor in the middle of a node's box.
inline constexpr Vec2 ANCHOR_CENTER{0.5f, 0.5f};

} // namespace engine
