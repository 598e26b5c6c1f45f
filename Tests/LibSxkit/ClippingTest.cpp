/*
 * Checks that what lies behind a window is touched and drawn as the window allows. The first test
 * sends drags and taps through the stage and compares the button events that come back. The other
 * two put a sheet larger than the screen behind a clipping view, a carousel and a scroll view, and
 * compare a screenshot with the expected box pixel by pixel.
 */
#include "Stage.h"

#include "LibSxkit/ClippingView.h"
#include "LibSxkit/Pivot.h"
#include "LibSxkit/ScrollView.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;
using sxlib::ClippingView;
using test::Events;

namespace {

constexpr Size VIEW{400, 300};
constexpr Vec2 CORNER{100, 200};
constexpr Vec2 CENTER = CORNER + VIEW.center();

using ClippingViewTest = test::Stage;

TEST_F(ClippingViewTest, OnlyATouchThatBeginsOnThePanelReachesItsButtons)
{
    Panel* panel = Panel::create(BUTTON_SIZE);
    sxlib::Button* button = makeButton("a", BUTTON_SIZE.center());
    panel->addChild(button);
    panel->addInteractiveNode(1, button);
    addTarget(1, ClippingView::create(VIEW, panel))->setPosition(CORNER);

    // CENTER is (300, 350), so the first drag ends at (400, 350), inside the view but off the
    // button, and the second at (800, 350), outside both.
    const Vec2 toBesidePanel(100, 0);
    const Vec2 toOutsideView(500, 0);
    drag(CENTER, toBesidePanel);
    drag(CENTER, toOutsideView);
    game.tap(CENTER);
    EXPECT_EQ(takeEvents(), (Events{"a press", "a cancel", "a press", "a cancel", "a press", "a click"}));
    // Begins beside the button, so arriving on it later must not press it.
    drag(CENTER + toBesidePanel, -toBesidePanel);
    EXPECT_EQ(takeEvents(), Events{});
}

class ClippedPictureTest : public test::Stage {
protected:
    ClippedPictureTest() : Stage({.drawing = test::Drawing::Offscreen}) {}

    /// A white panel that is larger than the screen.
    static Panel* createSheet()
    {
        constexpr Size SHEET{3000, 3000};
        Panel* panel = Panel::create(SHEET);
        auto* paint = sxlib::createRectangle(SHEET, engine::WHITE, engine::OPAQUE);
        paint->setPosition(SHEET.center());
        panel->addChild(paint);
        return panel;
    }

    /// Expects the white of the screen to fill `area` and nothing else.
    void expectWhiteIn(const Rect& area)
    {
        const engine::Image picture = game.screenshot();
        int wrongPixels = 0;
        for (int row = 0; row < picture.size.height; ++row) {
            for (int x = 0; x < picture.size.width; ++x) {
                // Rows count from the top, world y from the bottom. The half samples the middle of
                // a pixel, so no sample falls on the edge of a box with whole coordinates.
                const Vec2 point(x + 0.5f, picture.size.height - row - 0.5f);
                wrongPixels += area.contains(point) != (picture.at(x, row).r > 127);
            }
        }
        EXPECT_EQ(wrongPixels, 0);
    }
};

TEST_F(ClippedPictureTest, TheWindowOfAClippingViewSlidesOverItsPanelOrTakesItAlong)
{
    ClippingView* view = addTarget(1, ClippingView::create(VIEW, createSheet()));
    view->setPosition(CORNER);
    const auto panelCenter = [&] { return view->getContentNode()->toWorld({1500, 1500}); };
    expectWhiteIn({CORNER, VIEW});

    const Vec2 shift(70, -30);
    // With true the panel stays where it is and the window moves to (170, 170).
    view->setWindowPos(VIEW.center() + shift, true);
    expectWhiteIn({CORNER + shift, VIEW});
    EXPECT_EQ(panelCenter(), CENTER);

    // With false the panel travels with the window, by -shift, so its centre ends at (230, 380).
    view->setWindowPos(VIEW.center(), false);
    EXPECT_EQ(panelCenter(), CENTER - shift);
}

TEST_F(ClippedPictureTest, ACarouselAndAScrollViewDrawOnlyInsideTheirBoxes)
{
    const std::vector<engine::Node*> items{createSheet()};
    auto* pivot =
        sxlib::Pivot::create(VIEW, items[0]->getSize(), sxlib::Orientation::Horizontal, 0, false, items);
    addTarget(1, pivot)->setPosition(CENTER);
    expectWhiteIn({CORNER, VIEW});

    // Hidden, because its white would fill the same box and mask a scroll view that draws nothing.
    pivot->setVisible(false);
    addTarget(2, sxlib::ScrollView::create(VIEW, createSheet(), {-500, -500}))->setPosition(CENTER);
    expectWhiteIn({CORNER, VIEW});
}

} // namespace
