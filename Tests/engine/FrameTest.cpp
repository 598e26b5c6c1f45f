/*
 * Drives the engine frame by frame through a test harness and checks what happens in which order.
 * Probe nodes pass their updates to a function, and Journal notes launch, background and
 * foreground as letters. The FrameTest cases add nodes below the fixture's root and step the
 * director, while the Runtime cases build their own harness, so that they can act before launch or
 * look at what is left after shutdown.
 */
#include "engine/TestPictures.h"
#include "engine/app/MainThread.h"
#include "engine/core/Error.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleEmitter.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

using FrameTest = test::PictureTest;

// With `self` set the node owns itself, and no release from outside can free it. onRemoved breaks
// that circle, so freeing the node depends on the engine calling it.
struct Probe : Node {
    std::function<void(float)> onUpdate;
    /// As a node's own task does, until the node is told to let go.
    Ref<Node> self;

    static Probe* create(std::function<void(float)> onUpdate = [](float) {})
    {
        Probe* probe = pooled(new Probe);
        probe->onUpdate = std::move(onUpdate);
        probe->scheduleUpdate();
        return probe;
    }
    void update(float seconds) override { onUpdate(seconds); }
    void onRemoved() override { self = nullptr; }
};

struct Journal : Application {
    std::string events;

    bool onLaunch() override { return !(events += "L").empty(); }
    void onBackground() override { events += "B"; }
    void onForeground() override { events += "F"; }
};

TEST_F(FrameTest, ActionsComeFirstThenUpdatesThenLateStepsThenHandedOverFunctions)
{
    std::vector<std::string> order;
    const auto note = [&](const char* what) { return [&order, what](auto...) { order.emplace_back(what); }; };
    // Handed over first, yet run last. The inner function waits for the next frame; if it ran in
    // this one, a function that hands itself over would keep the frame from ending.
    runOnMainThread([&] {
        order.emplace_back("handed over");
        runOnMainThread(note("too late for this frame"));
    });
    Node* scene = add(Probe::create(note("scene")));
    scene->scheduleLateStep(note("late"));
    add(Probe::create(note("view")), {}, scene)->runAction(act::call(note("action")));
    harness.step();
    EXPECT_THAT(order, ElementsAre("action", "scene", "view", "late", "handed over"));
}

TEST_F(FrameTest, ANodeRemovedEarlierInTheFrameIsFreeByTheLateStep)
{
    const Ref<Node> byAction = add(Probe::create());
    const Ref<Node> byUpdate = add(Probe::create([this](float) { root->removeAllChildren(); }));
    add(Probe::create([](float) { ADD_FAILURE() << "a removed node was updated"; }));
    byAction->runAction(act::removeSelf());
    // Creation leaves references in the release pool, which could otherwise still count in the
    // late step.
    drainReleasePool();

    std::vector<int> counts;
    root->scheduleLateStep([&](float) {
        counts = {byAction->getReferenceCount(), byUpdate->getReferenceCount()};
    });
    harness.step();
    EXPECT_THAT(counts, ElementsAre(1, 1));
}

TEST_F(FrameTest, AStallIsCappedAndAPauseStopsEverything)
{
    std::vector<float> times;
    add(Probe::create([&](float seconds) { times.push_back(seconds); }));
    // The harness takes milliseconds: 5000 is cut to MAX_FRAME_TIME, the later 10 arrives as 0.01
    // seconds, and the paused frames between them give no update.
    harness.stepBy(5000);
    director().pause();
    harness.step(3);
    director().resume();
    harness.stepBy(10);
    EXPECT_THAT(times, ElementsAre(Director::MAX_FRAME_TIME, 0.01f));
}

TEST_F(FrameTest, AReplacedSceneFinishesItsFrameAndIsFreedEvenIfItHeldItself)
{
    const int before = harness.liveNodes();
    int updates = 0;
    Probe* old = add(Probe::create([&](float) { ++updates; }));
    old->self = old;
    old->runAction(act::call([] {
        director().runScene(Scene::create());
        director().runScene(Scene::create());
    }));
    // The action asks for a new scene before the updates of the first frame, so the old probe
    // still gets that one update and none in the second.
    harness.step(2);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(harness.liveNodes(), before - 1);
}

TEST_F(FrameTest, AnEmitterFillsItsBudgetAtItsRateAndReplacesTheDead)
{
    const auto* burst =
        add(ParticleEmitter::create("dot", {.totalParticles = 40, .emissionRate = 1000, .life = 0.6f}));
    const auto* trickle =
        add(ParticleEmitter::create("dot", {.totalParticles = 40, .emissionRate = 10, .life = 1}));
    harness.step();
    EXPECT_EQ(burst->getParticleCount(), 16);
    harness.run(500);
    // About 0.52 seconds have passed: the trickle's 10 a second give 5 whole particles. The burst
    // reached its 40 long before, and with a life of 0.6 seconds none of them has died.
    EXPECT_EQ(burst->getParticleCount(), 40);
    EXPECT_EQ(trickle->getParticleCount(), 5);
    harness.run(5000);
    // Births and deaths balance at rate times life, 10 * 1 = 10, well under the budget of 40.
    EXPECT_NEAR(trickle->getParticleCount(), 10, 1);
}

TEST(Runtime, BackgroundAndForegroundAlternateAndOnlyAfterLaunch)
{
    Journal application;
    test::EngineHarness harness;
    harness.enterBackground();
    harness.launch(application);
    // Repeats change nothing: the first false is silent, then come B, silence, F, silence and B.
    for (const bool background : {false, true, true, false, false, true})
        Runtime::current().setInBackground(background);
    EXPECT_EQ(application.events, "LBFB");
}

TEST(Runtime, TheWidthIsFixedAndTheLocaleCut)
{
    const test::EngineHarness harness({.screen = {1024, 768}, .locale = "pt-BR_0123456789abcd"});
    // The width is 1334 and the height follows the screen's shape: 768 * 1334 / 1024 = 1000.5.
    EXPECT_EQ(visibleSize(), Size(1334, 1000.5f));
    EXPECT_STREQ(Application::getCurrentLocale(), "pt-BR_012345678");
    EXPECT_STREQ(Application::getCurrentLanguageCode(), "pt");
}

TEST(Runtime, ShutdownFreesAllButWhatUsersStillHold)
{
    Ref<Node> survivor;
    {
        test::EngineHarness harness({.drawing = test::Drawing::Offscreen});
        Probe* shown = harness.show(Probe::create());
        shown->self = shown;
        survivor = Label::create("Text", {"Arial", 20});
        shown->addChild(survivor);
        harness.screenshot();
        director().runScene(Scene::create());
        // No frame follows, so the scene change and this function are still waiting at shutdown,
        // which has to free what they hold.
        runOnMainThread([held = Ref(Node::create())] {});
    }
    EXPECT_EQ(test::EngineHarness::liveNodes(), 1);
    EXPECT_EQ(test::EngineHarness::liveTextures(), 1);
    survivor = nullptr;
    EXPECT_EQ(test::EngineHarness::liveTextures(), 0);
    EXPECT_THROW(director(), Error);
}

} // namespace
