#pragma once

#include "LibSxkit/ContainerNode.h"

#include <deque>

namespace sxlib {

/// A window onto a larger node that a finger drags. Let go, the content glides on for a moment, and
/// springs back if it has passed an edge. It scrolls only along an axis on which it exceeds the window.
/// Taps go to the registered children.
class ScrollView : public ContainerNode {
public:
    /// `position` is that of the content's lower left corner. The view is anchored at its centre.
    static ScrollView* create(engine::Size size, engine::Node* content, engine::Vec2 position);
    bool init() override;
    void update(float seconds) override;
    /// While the content glides, or springs back from beyond an edge.
    bool hasWorkLeft() const override
    {
        return isSliding(&engine::Vec2::x, slideStateX) || isSliding(&engine::Vec2::y, slideStateY);
    }

    /// Decides for each axis, from where the content is, whether it glides or springs back.
    void renewSlidingState();

protected:
    explicit ScrollView(engine::Node* content) : content(content) {}

private:
    enum class SlideState { Resting = 0, Gliding = 1, Springing = 2 };
    /// One of the two coordinates.
    using Axis = float engine::Vec2::*;
    using Curve = float (*)(float from, float to, float t);

    void beginDrag(engine::Vec2 position);
    void drag(engine::Vec2 position);
    void endDrag();
    SlideState stateAfterRelease(Axis axis) const;
    /// One frame along one axis; gives the content's new coordinate.
    float slide(Axis axis, SlideState& state, Curve glideCurve, float seconds) const;
    /// From 0 at the release to 1 at the end of the glide.
    float glideProgress() const;

    /// By how much the content exceeds the window.
    float range(Axis axis) const;
    /// The content's coordinate, or the edge that it has passed.
    float nearestInRange(Axis axis) const;
    bool isSliding(Axis axis, SlideState state) const
    {
        return state == SlideState::Gliding || (state == SlideState::Springing && isPastEdge(axis));
    }
    bool isPastEdge(Axis axis) const { return content->getPosition().*axis != nearestInRange(axis); }

    engine::Node* content = nullptr;
    engine::Vec2 contentOrigin;
    engine::Vec2 touchStart;
    /// The finger's latest positions, oldest first.
    std::deque<engine::Vec2> track;
    bool touching = false;
    SlideState slideStateX = SlideState::Resting;
    SlideState slideStateY = SlideState::Resting;
    long long releaseTime = 0;
};

} // namespace sxlib
