#pragma once

#include "LibSxkit/Panel.h"

#include <array>

namespace sxlib {

/// Shows a panel through a window that can slide over it, and passes touches on to the panel, whether
/// the window shows the touched part or not. The window starts at the centre of the view, which is also
/// where the panel's position counts from. The view is anchored at its lower left corner.
class ClippingView : public ContainerNode {
public:
    /// The window is the convex polygon of `count` points around its centre.
    static ClippingView* create(engine::Size size, Panel* panel, const engine::Vec2* points, unsigned count);
    /// The window is the whole view.
    static ClippingView* create(engine::Size size, Panel* panel);
    bool init() override;

    /// The corners of a rectangle around the origin, counter-clockwise from the lower left.
    static std::array<engine::Vec2, 4> createRectangleArea(float width, float height);

    /// Moves the window's centre, in the view's coordinates. With `keepContent` the panel stays where it
    /// is on the screen; otherwise it goes along.
    void setWindowPos(engine::Vec2 position, bool keepContent);
    Panel* getContentNode() const { return contentPanel; }

protected:
    ClippingView(Panel* contentPanel, engine::Node* clipNode);

private:
    Panel* contentPanel = nullptr;
    engine::Node* clipNode = nullptr;
};

} // namespace sxlib
