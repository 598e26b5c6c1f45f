/*
 * Follows scenes through their life: creation, navigation, music, the pause in the background and
 * release. Most tests start from the scene that the stage shows, move the harness or the test
 * clock forward by set amounts, and look at the state just before and just after something is due.
 * Counts of live nodes, taken before and after, reveal a scene that is kept alive by its own
 * tasks. createBusyScene() supplies such tasks for the tests on navigation and shutdown.
 */
#include "Stage.h"

#include "engine/files/Files.h"
#include "support/TestClock.h"

using engine::Node;
using test::BareScene;
using test::EngineHarness;
using test::Events;

namespace {

using SceneTest = test::Stage;

/// A scene with the kinds of task that could keep it, or its nodes, alive.
BaseScene* createBusyScene()
{
    BaseScene* scene = BareScene::create();
    DependentTask endless(scene, 600, [](Node*) {});
    endless.repeat = true;
    scene->runDependentTask(endless);

    auto* button = sxlib::Button::create(engine::Size(10, 10));
    scene->addChild(button);
    scene->addSurfaceNode(1, button);
    // The scene owns the task and the task holds the scene, a cycle that ends only if the task is
    // dropped. The tests stop long before 5000 ms, so running it is a failure.
    scene->runDependentTask(button, 5000, [held = engine::Ref<Node>(scene)](Node*) { FAIL() << "finished"; });
    return scene;
}

TEST_F(SceneTest, NavigationShutsOutTouchesAtOnceAndChangesTheSceneAMomentLater)
{
    auto* button = addTarget(1, makeButton("a", {100, 100}));
    const auto oldScene = scene->watch();
    BaseScene* next = nullptr;

    game.touchDown({100, 100});
    scene->navigateTo([&] { return next = BareScene::create(); });
    // A navigation is already under way, so this factory must never be called.
    scene->navigateTo([]() -> BaseScene* { throw std::logic_error("the second navigation ran"); });
    game.touchUp({100, 100});
    game.tap(*button);
    EXPECT_EQ(takeEvents(), (Events{"a press", "a click"})) << "only the touch that had begun goes on";
    EXPECT_EQ(scene->getChildren().size(), 2u) << "the button and one loading screen";

    // Two steps of 45 ms are not enough for the change to happen, and 15 ms more are.
    game.stepBy(45);
    game.stepBy(45);
    EXPECT_EQ(next, nullptr);
    game.stepBy(15);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(BaseScene::getCurrentScene(), next);
    EXPECT_TRUE(next->isInRunningScene());
    EXPECT_TRUE(oldScene.expired());
}

TEST_F(SceneTest, AHundredNavigationsLeaveNothingAlive)
{
    const auto goTo = [&](const BaseScene::Factory& factory) {
        // Asks for the current scene, because the fixture's pointer is stale after the first
        // change.
        BaseScene::getCurrentScene()->navigateTo(factory);
        game.run(200);
    };
    const int nodesOfABareScene = EngineHarness::liveNodes();
    for (int i = 0; i < 100; ++i)
        goTo(createBusyScene);
    // Shows that the count notices a busy scene, without which the equality below would prove
    // little.
    EXPECT_GT(EngineHarness::liveNodes(), nodesOfABareScene);
    goTo(BareScene::create);
    EXPECT_EQ(EngineHarness::liveNodes(), nodesOfABareScene);
}

TEST_F(SceneTest, NothingIsLeftToMoveOnceWhatComesToAnEndHasEnded)
{
    namespace act = engine::act;
    const auto forever = [] { return act::forever(act::rotateBy(1, 90)); };
    const struct {
        const char* what;
        std::function<void(Node*)> start;
        /// Or 0 for what moves for ever.
        long long endsAfterMs;
    } cases[] = {
        {"an action",
         [](Node* node) {
             node->runAction(act::moveBy(0.5f, {10, 0}));
         },
         500},
        {"a loop", [&](Node* node) { node->runAction(forever()); }, 0},
        {"a loop after a wait",
         [&](Node* node) {
             node->runAction(act::sequence({act::wait(0.5f), forever()}));
         },
         0},
        {"a loop beside a move",
         [&](Node* node) {
             // The move ends after 500 ms but the loop beside it does not, so the whole counts as
             // endless from the start.
             node->runAction(act::together({act::moveBy(0.5f, {10, 0}), forever()}));
         },
         0},
        {"a task", [this](Node* node) { scene->runDependentTask(node, 300, [](Node*) {}); }, 300},
        {"a repeating task",
         [this](Node* node) {
             DependentTask task(node, 300, [](Node*) {});
             task.repeat = true;
             scene->runDependentTask(task);
         },
         0},
    };
    EXPECT_TRUE(scene->hasNothingLeftToMove());
    for (const auto& [what, start, endsAfterMs] : cases) {
        SCOPED_TRACE(what);
        Node* node = addNode();
        start(node);
        // Endless motion does not count as something left to move, or a scene with a loop in it
        // would never come to rest.
        EXPECT_EQ(scene->hasNothingLeftToMove(), endsAfterMs == 0);
        if (endsAfterMs > 0) {
            // Looks 50 ms before and 50 ms after the end, for the action at 450 and 550 ms.
            game.run(endsAfterMs - 50);
            EXPECT_FALSE(scene->hasNothingLeftToMove());
            game.run(100);
            EXPECT_TRUE(scene->hasNothingLeftToMove());
        }
        // The scene must be quiet again before the next case, and endless tasks would otherwise
        // pile up.
        node->removeFromParent();
        game.step();
    }
    scene->navigateTo(BareScene::create);
    EXPECT_FALSE(scene->hasNothingLeftToMove()) << "on its way out";
}

// Uses no fixture, because the harness itself has to be destroyed inside the test. The inner block
// ends its life before the checks, and the second round shows that nothing of the first stands in
// the way of a new start.
TEST(SceneExitTest, TheLastSceneIsFreedAndTheNextLaunchStartsAfresh)
{
    for (int launch = 0; launch < 2; ++launch) {
        {
            EngineHarness game;
            engine::files().setSearchPaths({"sounds"});
            game.show(createBusyScene())->playBackgroundMusic("bgm_lobby.mp3");
            EXPECT_EQ(game.sounds().music, "bgm_lobby.mp3");
        }
        EXPECT_EQ(EngineHarness::liveNodes(), 0);
        EXPECT_EQ(BaseScene::getCurrentScene(), nullptr);
    }
}

TEST_F(SceneTest, MusicGoesOnAcrossScenesUntilItIsChangedOrStopped)
{
    engine::files().setSearchPaths({"sounds"});
    scene->playBackgroundMusic("bgm_lobby.mp3");
    scene = game.show(BareScene::create());
    // The lobby piece is already playing and is not started again, the second name replaces it,
    // and the null stops the music. After that stop bgm_play.mp3 has to start anew, which makes
    // three starts in all.
    for (const char* name : {"bgm_lobby.mp3", "bgm_play.mp3", static_cast<const char*>(nullptr)})
        scene->playBackgroundMusic(name);
    EXPECT_EQ(game.sounds().music, "");

    scene->playBackgroundMusic("bgm_play.mp3");
    EXPECT_EQ(game.sounds().musicStarts, (Events{"bgm_lobby.mp3", "bgm_play.mp3", "bgm_play.mp3"}));
    EXPECT_TRUE(game.sounds().musicLoops);

    scene->playSound("snd_click.mp3", false);
    scene->playSound("snd_fail_loop.mp3", true);
    EXPECT_EQ(game.sounds().count("snd_click.mp3"), 1);
    EXPECT_EQ(game.sounds().loopingEffects, Events{"snd_fail_loop.mp3"});
}

TEST_F(SceneTest, TheBackgroundStopsTheClockBetweenTheTwoHooks)
{
    // Each hook takes time, which counts only if the clock is running then.
    struct SlowScene : BareScene {
        void onInactivated() override { test::advanceClock(1); }
        void onActivated() override { test::advanceClock(20); }
    };
    scene = game.show(inline_create(new SlowScene));
    // Both times are read after show(), so that nothing the scene does while it is being shown
    // enters the differences.
    const long long gameTime = BaseScene::getGameTime();
    const long long realTime = BaseScene::getRealTime();

    scene->invokeActivation(false);
    EXPECT_FALSE(scene->isActivated());
    test::advanceClock(300);
    scene->invokeActivation(true);
    test::advanceClock(4000);

    EXPECT_TRUE(scene->isActivated());
    // The clock stops after onInactivated() and runs again after onActivated(), so game time gets
    // 1 + 4000. Real time also has the 300 in the background and the 20 of the second hook: 1 +
    // 300 + 20 + 4000 = 4321.
    EXPECT_EQ(BaseScene::getGameTime() - gameTime, 4001);
    EXPECT_EQ(BaseScene::getRealTime() - realTime, 4321);
}

TEST_F(SceneTest, AFailedInitThrowsAndFreesTheScene)
{
    struct Broken : BaseScene {
        bool init() override { return false; }
    };
    const int nodes = EngineHarness::liveNodes();
    EXPECT_ERROR(inline_create(new Broken), "inline_create() failed to initialize.");
    // Gives releases that wait for the end of a frame their chance before the nodes are counted.
    game.step();
    EXPECT_EQ(EngineHarness::liveNodes(), nodes);
}

TEST_F(SceneTest, AMarkedKeyKeepsItsFirstNodeUntilItIsRemoved)
{
    Node* first = addNode();
    scene->addMarkedNode(7, first);
    EXPECT_ERROR(scene->addMarkedNode(7, addNode()), "BaseScene::addMarkedNode() Already key exists!");
    EXPECT_EQ(scene->getMarkedNode(7), first);
    scene->removeMarkedNode(7);
    // Removing a key that is no longer there is allowed.
    scene->removeMarkedNode(7);
    EXPECT_EQ(scene->getMarkedNode(7), nullptr);
}

} // namespace
