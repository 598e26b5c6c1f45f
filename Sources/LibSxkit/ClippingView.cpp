/*
 * Builds a chain of view, stencil clip and panel, in which the clip is the window and the panel
 * its child. Touches that reach the view are handed to the panel directly, without asking where
 * the window is.
 */
#include "LibSxkit/ClippingView.h"

#include "LibSxkit/Create.h"
#include "engine/scene/Shape.h"
#include "engine/scene/StencilClip.h"

using engine::Size;
using engine::Vec2;

namespace sxlib {

namespace {

constexpr int PANEL_KEY = 0;

} // namespace

ClippingView::ClippingView(Panel* contentPanel, Node* clipNode)
    : contentPanel(contentPanel), clipNode(clipNode)
{
}

ClippingView* ClippingView::create(Size size, Panel* panel, const Vec2* points, unsigned count)
{
    auto* clip = engine::StencilClip::create(engine::Shape::createPolygon({points, count}));
    // The polygon's points count from the clip's origin, so placing that origin at the centre
    // centres the window.
    clip->setPosition(size.center());
    clip->addChild(panel);

    auto* view = initOrThrow(new ClippingView(panel, clip), "ClippingView()::create() failed to initialize.");
    view->setSize(size);
    view->addChild(clip);
    view->addInteractiveNode(PANEL_KEY, panel);
    return view;
}

ClippingView* ClippingView::create(Size size, Panel* panel)
{
    const auto corners = createRectangleArea(size.width, size.height);
    return create(size, panel, corners.data(), corners.size());
}

bool ClippingView::init()
{
    TouchHandler routing;
    routing.onBegan = [this](Node*, Vec2 position) {
        // Only the beginning is tested against the panel; the later phases are passed on as they
        // come.
        if (contentPanel->checkTouched(position))
            contentPanel->invokeTouchBegan(position);
    };
    routing.onMoved = [this](Node*, Vec2 position) { contentPanel->invokeTouchMoved(position); };
    routing.onFinished = [this](Node*, Vec2 position) { contentPanel->invokeTouchEnded(position); };
    routing.onCanceled = [this](Node*, Vec2 position) { contentPanel->invokeTouchCanceled(position); };
    return InteractiveNode::init(std::move(routing), nullptr);
}

std::array<Vec2, 4> ClippingView::createRectangleArea(float width, float height)
{
    // A width of 200 and a height of 100 give x = 100 and y = 50, so the corners run from (-100,
    // -50) to (100, 50).
    const auto [x, y] = Size(width, height).center();
    return {Vec2(-x, -y), Vec2(x, -y), Vec2(x, y), Vec2(-x, y)};
}

void ClippingView::setWindowPos(Vec2 position, bool keepContent)
{
    // The panel is a child of the clip and would move with it, so it is shifted by the opposite
    // amount. With the window going from (100, 100) to (130, 100), a panel at (0, 0) goes to (-30,
    // 0). This needs the window's old position, so it must precede the move.
    if (keepContent)
        contentPanel->setPosition(contentPanel->getPosition() + clipNode->getPosition() - position);
    clipNode->setPosition(position);
}

} // namespace sxlib
