/*
 * Checks which node gets a touch, and what that node hears when the touch is lost, blocked or
 * outlives it. SurfaceTest covers the scene's stack of levels, where new touches go to the top
 * level only, and the counter that holds back input during animations. RoutingTest runs each of
 * its tests twice, with the nodes directly on the surface and inside a panel, because both must
 * follow the same rules. The tests press, move and lift fingers, then compare the recorded events;
 * takeEvents() also empties the record, so each comparison covers only what came since the last.
 */
#include "Stage.h"

#include "LibSxkit/Panel.h"

using engine::Vec2;
using sxlib::Button;
using test::Events;

namespace {

constexpr Vec2 A{100, 100};
constexpr Vec2 B{300, 100};
constexpr Vec2 NOWHERE{900, 600};

class SurfaceTest : public test::Stage {
protected:
    Events tap(Vec2 position)
    {
        game.tap(position);
        return takeEvents();
    }
};

TEST_F(SurfaceTest, ADialogsLevelIsModalUntilItIsPopped)
{
    Button* below = addTarget(1, makeButton("below", A));
    scene->pushSurface();
    Button* dialog = addTarget(2, makeButton("dialog", B));
    // There is a button at A, but its level is no longer on top. Neither touches nor
    // getSurfaceNode() look further down.
    EXPECT_EQ(tap(A), Events{});
    EXPECT_EQ(tap(B), (Events{"dialog press", "dialog click"}));
    EXPECT_EQ(scene->getSurfaceNode(1), nullptr);
    EXPECT_EQ(scene->getSurfaceNode(2), dialog);

    scene->popSurface();
    EXPECT_EQ(tap(B), Events{});
    EXPECT_EQ(tap(A), (Events{"below press", "below click"}));
    EXPECT_EQ(scene->getSurfaceNode(1), below);
    // The pop has given up key 2 but left the node alive, so both can be used again.
    EXPECT_NO_THROW(scene->addSurfaceNode(2, dialog));
}

TEST_F(SurfaceTest, AKeyIsUniqueOverAllLevelsAndIsRemovedFromItsOwn)
{
    Button* button = addTarget(1, makeButton("a", A));
    scene->pushSurface();
    EXPECT_ERROR(scene->addSurfaceNode(1, button), "BaseScene::addSurfaceNode() key exists!");
    // The new level is empty and still shuts out the one below.
    EXPECT_EQ(tap(A), Events{});

    // Finds the key in the lower level, although another one is on top. An unknown key such as 99
    // is ignored.
    scene->removeSurfaceNode(1);
    scene->removeSurfaceNode(99);
    scene->popSurface();
    EXPECT_EQ(tap(A), Events{});
}

TEST_F(SurfaceTest, WithoutALevelEveryOperationThrows)
{
    // The stage starts with one level, so this leaves none.
    scene->popSurface();
    EXPECT_ERROR(scene->popSurface(), "BaseScene::popSurface() sfstack is empty!");
    EXPECT_ERROR(scene->addSurfaceNode(1, makeButton("a", A)),
                 "BaseScene::addSurfaceNode() sfstack is empty!");
    EXPECT_ERROR(scene->removeSurfaceNode(1), "BaseScene::removeSurfaceNode() sfstack is empty!");
    EXPECT_ERROR(scene->getSurfaceNode(1), "BaseScene::getSurfaceNode() sfstack is empty!");
}

TEST_F(SurfaceTest, ATouchStaysWithItsNodeWhenADialogOpensOverIt)
{
    addTarget(1, makeButton("a", A));
    game.touchDown(A);
    scene->pushSurface();
    addTarget(2, makeButton("dialog", A));
    game.touchUp(A);
    EXPECT_EQ(takeEvents(), (Events{"a press", "a click"}));
}

TEST_F(SurfaceTest, ANodeThatInheritsAKeyDoesNotInheritItsTouch)
{
    addTarget(1, makeButton("old", A));
    game.touchDown(A);
    // Takes away the level and the key in the middle of the touch. The old button then gets
    // neither a click nor a cancel, and the new one hears nothing, although it has the same key
    // and place.
    scene->popSurface();
    scene->pushSurface();
    addTarget(1, makeButton("new", A));
    game.touchUp(A);
    EXPECT_EQ(takeEvents(), Events{"old press"});
}

TEST_F(SurfaceTest, TheAnimationStackHoldsBackNewTouchesAndKeysButNotATouchThatHasBegun)
{
    struct KeyScene : test::BareScene {
        void onKeyPressed(engine::KeyCode key) override { keys.push_back(static_cast<int>(key)); }
        // Releases are stored as negative numbers, so that one list shows both kind and order.
        void onKeyReleased(engine::KeyCode key) override { keys.push_back(-static_cast<int>(key)); }
        std::vector<int> keys;
    };
    KeyScene* listener = game.show(inline_create(new KeyScene));
    scene = listener;
    addTarget(1, makeButton("a", A));

    game.touchDown(A);
    // Pushes are counted, so after two of them a single pop does not let new input through.
    scene->pushAnimationStack();
    scene->pushAnimationStack();
    game.touchUp(A);
    EXPECT_EQ(takeEvents(), (Events{"a press", "a click"}));

    scene->popAnimationStack();
    game.pressBack();
    // Begins while one push is still open. It stays ignored even though it ends after the last
    // pop.
    game.touchDown(A);
    scene->popAnimationStack();
    game.touchUp(A);
    EXPECT_EQ(takeEvents(), Events{});
    EXPECT_THAT(listener->keys, testing::IsEmpty());

    EXPECT_ERROR(scene->popAnimationStack(), "BaseScene::popAnimationStack() anistack is zero.");
    game.pressBack();
    EXPECT_THAT(listener->keys, testing::ElementsAre(6, -6));
    EXPECT_EQ(tap(A), (Events{"a press", "a click"}));
}

TEST_F(SurfaceTest, ACallbackThatMissesAKeyEndsOnlyItsTouch)
{
    Button* button = addTarget(1, makeButton("a", A));
    button->onClick = [](Button*) { throw std::out_of_range("no such key"); };
    EXPECT_EQ(tap(A), Events{"a press"});
    // A second tap shows that the failure has left no touch behind that would block the next.
    EXPECT_EQ(tap(A), Events{"a press"});
    EXPECT_TRUE(log.contains("no such key"));

    // Unlike std::out_of_range, which is logged and ends the touch, this type must come out
    // through the tap.
    button->onClick = [](Button*) { throw plib::error("a real fault"); };
    EXPECT_ERROR(game.tap(A), "a real fault");
}

/// The rules that hold alike for buttons on the scene's surface and for buttons in a panel.
class RoutingTest : public SurfaceTest, public testing::WithParamInterface<bool> {
protected:
    RoutingTest() { addPanelIfWanted(); }

    // Kept apart from the constructor because the test that destroys its surface needs a new panel
    // for each round. The panel covers (0, 0) to (600, 400), so A and B mean the same point inside
    // it as in the scene, and NOWHERE lies outside it.
    void addPanelIfWanted()
    {
        if (GetParam()) {
            panel = addTarget(0, Panel::create({600, 400}));
            panel->setPosition(300, 200);
        }
    }

    template <class T>
    T* add(int key, T* node)
    {
        if (!panel)
            return addTarget(key, node);
        panel->addChild(node);
        panel->addInteractiveNode(key, node);
        // Lets go of what the pool still holds, so that the node does not outlive its removal from
        // the panel. The test that waits for a destroyed button relies on this.
        engine::drainReleasePool();
        return node;
    }

    Panel* panel = nullptr;
};

INSTANTIATE_TEST_SUITE_P(, RoutingTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "InAPanel" : "OnTheSurface"; });

TEST_P(RoutingTest, TheHighestKeyThatIsTouchableWinsWhateverIsDrawnOnTop)
{
    // The keys are added out of order, so that the node added last, 5, is not the one with the
    // highest key.
    Button* nine = add(9, makeButton("9", A));
    add(2, makeButton("2", A));
    Button* five = add(5, makeButton("5", A));
    EXPECT_EQ(tap(A), (Events{"9 press", "9 click"}));
    nine->setVisible(false);
    EXPECT_EQ(tap(A), (Events{"5 press", "5 click"}));
    five->setTouchable(false);
    EXPECT_EQ(tap(A), (Events{"2 press", "2 click"}));
}

TEST_P(RoutingTest, ATouchBelongsToTheNodeOnWhichItBegan)
{
    add(1, makeButton("a", A));
    add(2, makeButton("b", B));
    for (const Vec2 end : {B, NOWHERE}) {
        drag(A, end - A);
        EXPECT_EQ(takeEvents(), (Events{"a press", "a cancel"}));
    }
    const Vec2 between = (A + B) / 2;
    drag(between, A - between);
    EXPECT_EQ(takeEvents(), Events{});
}

TEST_P(RoutingTest, AHandlerGetsEveryPhaseAndACustomTestReplacesTheBox)
{
    std::vector<Vec2> positions;
    TouchHandler handler(note("finished"));
    handler.onBegan = handler.onMoved = [&](engine::Node*, Vec2 position) { positions.push_back(position); };
    handler.onCanceled = note("canceled");
    InteractiveNode* sizeless = add(1, InteractiveNode::create());
    EXPECT_FALSE(sizeless->isTouchable());
    // Before init() the node cannot be touched. The test accepts points at height 100, so the
    // first drag finishes at B. The second ends at 101 and is canceled, but its move is still
    // reported.
    sizeless->init(handler, [](engine::Node*, Vec2 position) { return position.y == 100; });

    drag(A, B - A);
    drag(A, {0, 1});
    EXPECT_EQ(takeEvents(), (Events{"finished", "canceled"}));
    EXPECT_THAT(positions, testing::ElementsAre(A, B, A, Vec2(100, 101)));
}

TEST_P(RoutingTest, TwoFingersOnOneButtonClickItOnce)
{
    Button* button = add(1, makeButton("a", A));
    game.touchDown(A, 0);
    // Takes the button over: the first press is canceled and a new one begins. Lifting finger 0
    // then does nothing, and finger 1 clicks.
    game.touchDown(A, 1);
    EXPECT_TRUE(button->isPressed());
    game.touchUp(A, 0);
    game.touchUp(A, 1);
    EXPECT_EQ(takeEvents(), (Events{"a press", "a cancel", "a press", "a click"}));
}

TEST_P(RoutingTest, AButtonThatLosesItsTouchToASecondFingerIsCanceled)
{
    add(1, makeButton("a", A));
    add(2, makeButton("b", B));
    for (const Vec2 second : {B, NOWHERE}) {
        game.touchDown(A, 0);
        // The cancel comes as soon as the second finger goes down, whether or not it hits a
        // button, and before b is pressed. Lifting finger 0 later adds nothing.
        game.touchDown(second, 1);
        game.touchUp(second, 1);
        game.touchUp(A, 0);
    }
    EXPECT_EQ(takeEvents(), (Events{"a press", "a cancel", "b press", "b click", "a press", "a cancel"}));
}

TEST_P(RoutingTest, ATouchThatTheSystemCancelsReleasesItsButtonWithoutAClick)
{
    add(1, makeButton("a", A));
    game.touchDown(A);
    game.touchCancel(A);
    EXPECT_EQ(takeEvents(), (Events{"a press", "a cancel"}));
}

TEST_P(RoutingTest, ACallbackMayDestroyItsButtonAndItsSurfaceInAnyPhase)
{
    for (const auto phase : {&Button::onPress, &Button::onClick, &Button::onCancel}) {
        Button* button = add(1, makeButton("a", A));
        const auto watched = button->watch();
        button->*phase = [this, phase,
                          farewell = std::string("a text too long to be stored in place")](Button* self) {
            // Clears the very function that is running, whose captures would die with it if the
            // caller did not keep them alive. That is why farewell is read last, after the button
            // and its level are gone.
            self->*phase = nullptr;
            scene->popSurface();
            scene->removeAllChildren();
            events.push_back(farewell);
        };
        drag(A, phase == &Button::onCancel ? B - A : Vec2());
        EXPECT_THAT(takeEvents().back(), testing::StartsWith("a text"));
        EXPECT_TRUE(watched.expired());

        // Puts back what the callback took down, since add() needs a level and, for the panel, a
        // pointer to a live one.
        scene->pushSurface();
        addPanelIfWanted();
    }
}

} // namespace
