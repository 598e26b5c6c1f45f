/*
 * Drives a scroll view with simulated touches and frames and checks where its content goes. Each
 * test builds a view around content of a chosen size, moves a finger over it, lifts it, and then
 * lets frames pass to watch the spring back to an edge or the glide after a swipe. The expected
 * positions follow from the window of 200 by 100, the content's size and its start position.
 */
#include "Stage.h"

#include "LibSxkit/ScrollView.h"

using engine::Size;
using engine::Vec2;
using test::Events;

namespace {

constexpr Size WINDOW{200, 100};
constexpr Vec2 CENTER{600, 400};

class ScrollViewTest : public test::Stage {
protected:
    // Comes first in each test, since both pointers are null until then. The scene is the only
    // holder of the view.
    void build(Size contentSize, Vec2 position)
    {
        content = sxlib::createPlaceHolder(contentSize);
        view = addTarget(1, sxlib::ScrollView::create(WINDOW, content, position));
        view->setPosition(CENTER);
    }

    /// A touch with so many move events, each by `step`.
    void swipe(Vec2 step, int moves)
    {
        Vec2 finger = CENTER;
        game.touchDown(finger);
        for (int i = 0; i < moves; ++i)
            game.touchMove(finger += step);
        game.touchUp(finger);
    }

    engine::Node* content = nullptr;
    sxlib::ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, ContentPulledPastAnEdgeWaitsForTheFingerAndThenSpringsBack)
{
    build({300, 100}, {0, 0});
    struct Case {
        float pull, edge, afterAFrame;
    };
    // The content may lie between 200 - 300 = -100 and 0. Both pulls overshoot by 30, and one
    // frame leaves 0.85 of that: 25.5 beyond the edge.
    for (const auto [pull, edge, afterAFrame] : {Case{30, 0, 25.5f}, Case{-130, -100, -125.5f}}) {
        game.touchDown(CENTER);
        game.touchMove(CENTER + Vec2(pull, 40));
        game.step(3);
        EXPECT_EQ(content->getPosition(), Vec2(pull, 0)) << "it is no taller than the window";
        game.touchUp(CENTER + Vec2(pull, 40));
        game.step();
        EXPECT_FLOAT_EQ(content->getX(), afterAFrame);
        EXPECT_FALSE(scene->hasNothingLeftToMove());
        // Shrinking by 0.85 a frame would still leave about 0.4 after 26 frames, so the exact edge
        // below needs a final snap.
        game.step(25);
        EXPECT_EQ(content->getPosition(), Vec2(edge, 0));
        EXPECT_TRUE(scene->hasNothingLeftToMove());
    }

    content->setX(-50);
    game.step();
    EXPECT_EQ(content->getX(), -50) << "a settled spring leaves the content where its owner puts it";
}

TEST_F(ScrollViewTest, AGlideFollowsTheLastTwelveMovesAndDiesDownIn300Milliseconds)
{
    build({3000, 3000}, {-1000, -1000});
    // The last twelve positions span eleven steps, a track of 22 along x and 11 along y. All
    // twenty would give 38 and 19.
    swipe({-2, 1}, 20);
    EXPECT_EQ(content->getPosition(), Vec2(-1040, -980));

    // A tenth of the way: the eased speed along x is 8.1 tracks a second, the linear one along y is 9.
    game.stepBy(30);
    EXPECT_NEAR(content->getX(), -1040 - 22 * 8.1 * 0.03, 0.001);
    EXPECT_NEAR(content->getY(), -980 + 11 * 9 * 0.03, 0.001);
    EXPECT_FALSE(scene->hasNothingLeftToMove());

    game.run(280);
    EXPECT_TRUE(scene->hasNothingLeftToMove());
    const Vec2 rest = content->getPosition();
    game.run(100);
    EXPECT_EQ(content->getPosition(), rest);
}

TEST_F(ScrollViewTest, AGlideSlowsDownPastAnEdgeAndTurnsBackHalfwayThrough)
{
    build({200, 1000}, {0, -41});
    // Two moves span one step, a track of 20, and bring the content to -41 + 40 = -1, just short
    // of the edge at 0.
    swipe({0, 20}, 2);
    game.stepBy(30);
    const float pastEdge = content->getY();
    EXPECT_NEAR(pastEdge, -1 + 20 * 9 * 0.03, 0.001);
    game.stepBy(30);
    EXPECT_NEAR(content->getY(), pastEdge + 20 * 1.6 * 0.03, 0.001);

    // This makes 30 + 30 + 45 + 45 = 150 ms, half of the glide's 300.
    game.stepBy(45);
    game.stepBy(45);
    const float farthest = content->getY();
    EXPECT_GT(farthest, pastEdge + 2);
    // The spring works by the frame, not by time: even 1 ms takes off the full 15 percent.
    game.stepBy(1);
    EXPECT_FLOAT_EQ(content->getY(), farthest * 0.85f);
}

TEST_F(ScrollViewTest, ATapReachesAChildADragCancelsItAndOneMoveDoesNotGlide)
{
    build({1000, 100}, {-400, 0});
    // At -400 + 500 = 100 the button lies in the middle of the window, under CENTER.
    sxlib::Button* button = makeButton("a", {500, 50});
    content->addChild(button);
    view->addInteractiveNode(1, button);

    game.tap(CENTER);
    // The limit for a tap lies between these two: 12² + 7² = 193 still clicks, 12² + 8² = 208
    // cancels. Both drags move the content by 12, hence -376 at the end.
    drag(CENTER, {12, 7});
    drag(CENTER, {12, 8});
    EXPECT_EQ(takeEvents(), (Events{"a press", "a click", "a press", "a click", "a press", "a cancel"}));
    game.step(5);
    EXPECT_EQ(content->getPosition(), Vec2(-376, 0));
}

} // namespace
