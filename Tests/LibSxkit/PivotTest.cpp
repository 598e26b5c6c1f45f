/*
 * Drives a carousel with simulated fingers and checks which item it comes to rest on. build()
 * makes a fresh carousel of panels with one button each, a drag sets it moving, and
 * expectToSettleOn() follows the snap to its end. Further tests look at the speed of the snap, at
 * touches that end without being lifted, and at the circular form, which has no ends. Positions
 * are negative offsets: with items 400 wide, item 1 is centred at -400.
 */
#include "Stage.h"

#include "LibSxkit/Panel.h"
#include "LibSxkit/Pivot.h"

using engine::Vec2;
using sxlib::Orientation;
using sxlib::Pivot;
using test::Events;

namespace {

constexpr engine::Size VIEW{1000, 700};
constexpr engine::Size ITEM{400, 200};
constexpr Vec2 CENTER = VIEW.center();

class PivotTest : public test::Stage {
protected:
    /// Replaces the carousel. Item i is a panel with the button "i" in its middle.
    void build(Orientation orientation, int count, int index, bool circular)
    {
        // The old key has to go before addTarget() uses it again, since a key that exists is
        // refused. On the first call there is nothing to remove, which does no harm.
        scene->removeSurfaceNode(1);
        scene->removeAllChildren();
        items.clear();
        for (int i = 0; i < count; ++i) {
            Panel* page = Panel::create(ITEM);
            sxlib::Button* button = makeButton(std::to_string(i), ITEM.center());
            page->addChild(button);
            page->addInteractiveNode(1, button);
            items.push_back(page);
        }
        pivot = Pivot::create(VIEW, ITEM, orientation, index, circular, items);
        for (int i = 0; i < count; ++i)
            pivot->addInteractiveNode(i, static_cast<Panel*>(items[i]));
        pivot->setPosition(CENTER);
        addTarget(1, pivot);
    }

    Vec2 middleOf(int item) const { return items.at(item)->toWorld(ITEM.center()); }

    // Must be called right after the touch ends: the index already names the target while the
    // items still move. After 40 frames the match has to be exact. Taking a quarter off a distance
    // of 100 each time would still leave about 0.001, so the snap must land on its target and not
    // just approach it.
    void expectToSettleOn(int item)
    {
        EXPECT_EQ(pivot->getPivotIndex(), item) << "while it snaps";
        EXPECT_FALSE(scene->hasNothingLeftToMove());
        game.step(40);
        EXPECT_EQ(pivot->getPivotIndex(), item);
        EXPECT_EQ(middleOf(item), CENTER);
        EXPECT_TRUE(scene->hasNothingLeftToMove());
    }

    std::vector<engine::Node*> items;
    Pivot* pivot = nullptr;
};

TEST_F(PivotTest, ADragSnapsToTheNearestItemAndAFlickToTheNext)
{
    struct Case {
        int from;
        float draggedItems;
        int to;
    };
    // Drags are counted in items, negative towards higher indices. A tenth of an item springs
    // back, while an eighth, 50 of 400, is a flick to the next. Dragging 1.4 items goes to the
    // nearest, 1. The last four would run past an end and stop at it.
    constexpr Case CASES[] = {{0, -0.075f, 0}, {0, -0.1f, 0},  {0, -0.125f, 1}, {0, -0.625f, 1},
                              {0, -1.4f, 1},   {3, 0.125f, 2}, {3, 1.6f, 1},    {0, 0.25f, 0},
                              {0, 3, 0},       {5, -0.25f, 5}, {0, -8, 5}};
    for (const Orientation orientation : {Orientation::Horizontal, Orientation::Vertical}) {
        for (const auto& [from, draggedItems, to] : CASES) {
            SCOPED_TRACE(testing::Message()
                         << static_cast<int>(orientation) << ": " << from << " by " << draggedItems);
            build(orientation, 6, from, false);
            EXPECT_EQ(middleOf(from), CENTER);
            // The drift across the axis must have no effect.
            drag(CENTER, orientation == Orientation::Horizontal ? Vec2(draggedItems * ITEM.width, 90)
                                                                : Vec2(90, draggedItems * ITEM.height));
            expectToSettleOn(to);
            // Six items have five steps between them, so the value runs from 0 at the first to -1
            // at the last.
            EXPECT_FLOAT_EQ(pivot->getPivotNormalizedPos(), static_cast<float>(-to) / 5);
        }
    }
}

TEST_F(PivotTest, ASnapCoversAQuarterOfTheWayEachFrameAndAFingerHoldsIt)
{
    build(Orientation::Horizontal, 6, 0, false);
    drag(CENTER, {-300, 0});
    // The target is -400, so the first frame covers 100 / 4 = 25 and the second 75 / 4 = 18.75.
    game.step();
    EXPECT_EQ(pivot->getPivotPos().x, -325);
    game.step();
    EXPECT_EQ(pivot->getPivotPos().x, -343.75f);

    game.touchDown(CENTER);
    game.step(5);
    EXPECT_EQ(pivot->getPivotPos().x, -343.75f);
    game.touchUp(CENTER);
    expectToSettleOn(1);
}

TEST_F(PivotTest, ATapReachesTheButtonOfAnItemAndADragCancelsIt)
{
    build(Orientation::Horizontal, 6, 2, false);
    // Both drags go 12 along the axis, but they are 13.9 and 14.4 long in all, and the limit for a
    // tap lies between these lengths.
    drag(middleOf(3), {12, 7});
    EXPECT_EQ(takeEvents(), (Events{"3 press", "3 click"}));
    drag(middleOf(1), {12, -8});
    EXPECT_EQ(takeEvents(), (Events{"1 press", "1 cancel"}));
}

TEST_F(PivotTest, ADragThatASecondFingerTakesAwayStillSnaps)
{
    build(Orientation::Horizontal, 6, 2, false);
    game.touchDown(CENTER, 0);
    game.touchMove(CENTER - Vec2(60, 0), 0);
    // Lands outside the carousel, and the first finger is never lifted. Losing the touch must
    // start the snap just as lifting would.
    game.touchDown({1200, 100}, 1);
    expectToSettleOn(3);
}

TEST_F(PivotTest, ADragThatTheSystemCancelsStillSnaps)
{
    build(Orientation::Horizontal, 6, 2, false);
    game.touchDown(CENTER);
    game.touchMove(CENTER - Vec2(60, 0));
    game.touchCancel(CENTER);
    expectToSettleOn(3);
}

TEST_F(PivotTest, ACircularCarouselGoesRoundBothWaysWithNeighboursOnBothSides)
{
    build(Orientation::Horizontal, 4, 0, true);
    const Vec2 oneItem(ITEM.width, 0);
    int item = 0;
    for (const int way : {-1, 1}) {
        for (int flicks = 0; flicks < 9; ++flicks) {
            drag(CENTER, {-50.0f * static_cast<float>(way), 0});
            // The 4 keeps the remainder from going negative: one step back from 0 is (0 - 1 + 4) %
            // 4 = 3.
            item = (item + way + 4) % 4;
            expectToSettleOn(item);
            EXPECT_EQ(middleOf((item + 1) % 4), CENTER + oneItem);
            EXPECT_EQ(middleOf((item + 3) % 4), CENTER - oneItem);
        }
    }
    EXPECT_ERROR(pivot->getPivotNormalizedPos(), "Pivot::getPivotNormalizedPos() Not supported");
}

TEST_F(PivotTest, ACircularSnapArrivesAcrossTheSeam)
{
    build(Orientation::Horizontal, 4, 1, true);
    // Stops 70 short of item 0. The next drag leaves 20, so the snap to item 3 has to run on
    // through item 0.
    drag(CENTER, {330, 0});
    // Before item 0 is centred, a flick aims at the item before it.
    drag(CENTER, {50, 0});
    expectToSettleOn(3);
}

TEST_F(PivotTest, OneItemOrNoneStaysPut)
{
    for (const int count : {0, 1}) {
        build(Orientation::Horizontal, count, 0, false);
        drag(CENTER, {-150, 0});
        // One item leaves no steps between first and last to divide by, and none leaves fewer
        // still, yet the answer must be 0.
        EXPECT_EQ(pivot->getPivotNormalizedPos(), 0);
        game.step(40);
        EXPECT_EQ(pivot->getPivotIndex(), 0);
        EXPECT_EQ(pivot->getPivotPos(), Vec2());
    }
}

} // namespace
