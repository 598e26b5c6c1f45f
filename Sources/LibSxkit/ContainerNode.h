#pragma once

#include "LibSxkit/InteractiveNode.h"

#include <map>
#include <optional>

/// An interactive node with keyed interactive children, to which the handlers of its subclasses pass
/// touches on. Where children overlap, the highest key wins, as on a scene's surface.
class ContainerNode : public InteractiveNode {
public:
    using InteractiveMap = std::map<int, InteractiveNode*, std::greater<>>;

    /// The node is neither retained nor added as a child: it must stay somewhere below the container.
    /// Throws if the key is taken.
    void addInteractiveNode(int key, InteractiveNode* node);
    /// Throws if the key is unknown.
    InteractiveNode* getInteractiveNode(int key) const;
    const InteractiveMap& getInteractiveMap() const { return interactiveNodes; }

protected:
    ContainerNode() = default;

    /// Begins the touch on the child at `position`, if there is one.
    void beginChildTouch(engine::Vec2 position);
    /// The child that has the touch, or null.
    InteractiveNode* getTouchedChild() const;
    /// The same, for the touch's last phase: no child has the touch afterwards.
    InteractiveNode* takeTouchedChild();
    void cancelChildTouch(engine::Vec2 position);
    /// For containers that are dragged: finishes the child's touch if the finger has hardly moved from
    /// `start`, and cancels it otherwise.
    void finishChildTouchIfTap(engine::Vec2 start, engine::Vec2 position);

private:
    InteractiveMap interactiveNodes;
    std::optional<int> touchedKey;
};
