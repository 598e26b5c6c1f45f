/*
 * Runs timed tasks on a scene, frame by frame, and compares the progress and finish callbacks with
 * an expected list of events. framesOf plays frames of given lengths and returns what noteProgress
 * and note recorded in them, so each expectation covers just its own frames. Within a frame,
 * finishes come before progress, and the later tests rely on this when callbacks remove nodes or
 * start further tasks. The task count and weak references to nodes show that ended tasks let go of
 * what they held.
 */
#include "Stage.h"

using engine::Node;
using test::Events;

namespace {

class TaskTest : public test::Stage {
protected:
    /// Records each progress as a percentage.
    DependentTask::Update noteProgress(const std::string& prefix = "")
    {
        // The fractions in these tests, such as 0.25 and 1.25, are exact in a float, so the text
        // has no rounding digits.
        return [this, prefix](Node*, float progress) {
            events.push_back(prefix + testing::PrintToString(progress * 100));
        };
    }

    /// What the tasks report in frames of these lengths.
    Events framesOf(std::initializer_list<long long> milliseconds)
    {
        // A length of 0 is still a frame: tasks are visited, but no time passes.
        for (const long long length : milliseconds)
            game.stepBy(length);
        return takeEvents();
    }
};

TEST_F(TaskTest, ProgressIncludesBothEndsAndTheFinishComesAfterThem)
{
    scene->runDependentTask(addNode(), 500, noteProgress(), note("finish"));
    // At 500 of 500 ms the task reports 100; it finishes only once its time is exceeded, in the
    // frame after. The parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(framesOf({0, 250, 250, 1, 1}), (Events{"0", "50", "100", "finish"}));
    EXPECT_EQ(scene->getTaskCount(), 0);
}

TEST_F(TaskTest, ATaskWithoutDurationIsCompleteFromItsStart)
{
    scene->runDependentTask(addNode(), 0, noteProgress(), note("finish"));
    // With a duration of 0 the progress is 100 at once, not the result of 0 / 0.
    EXPECT_EQ(framesOf({0, 1}), (Events{"100", "finish"}));
}

TEST_F(TaskTest, ARepeatingTaskWaitsOutItsDelayAndCatchesUpOnePeriodAFrame)
{
    DependentTask task(scene, 100, noteProgress(), note("finish"));
    task.delay = 2000;
    task.repeat = true;
    scene->runDependentTask(task);

    EXPECT_EQ(framesOf({1999}), Events{});
    // At 125 ms the first period finishes and the 25 left over count for the next one, so 100
    // itself is never reported.
    EXPECT_EQ(framesOf({1, 125}), (Events{"0", "finish", "25"}));
    // Now 25 + 200 = 225. One period is taken off a frame, so progress reads 125 before the next
    // frame finishes that period too and leaves 25.
    EXPECT_EQ(framesOf({200, 0, 0}), (Events{"finish", "125", "finish", "25", "25"}));
}

TEST_F(TaskTest, TasksStandStillInTheBackground)
{
    scene->runDependentTask(scene, 100, noteProgress(), note("finish"));
    scene->invokeActivation(false);
    // The first progress still comes, but the 5000 ms are not counted; otherwise the 50 ms below
    // would not give 50.
    EXPECT_EQ(framesOf({5000}), Events{"0"});
    scene->invokeActivation(true);
    EXPECT_EQ(framesOf({50}), Events{"50"});
}

TEST_F(TaskTest, ARemovedNodeIsFreedAndItsTasksEndInSilence)
{
    Node* node = addNode();
    node->runAction(engine::act::forever(engine::act::rotateBy(1, 90)));
    node->scheduleUpdate();
    scene->runDependentTask(node, 10, noteProgress(), note("finish"));
    scene->runDependentTask(node, 1000, noteProgress(), note("finish"));
    const auto watched = node->watch();

    // The tasks still hold the node here. The next frame finds it outside the scene with no other
    // holder, and drops even the task that is due after 10 ms.
    node->removeFromParent();
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(framesOf({20}), Events{});
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(scene->getTaskCount(), 0);
}

TEST_F(TaskTest, ANodeThatSomebodyStillHoldsKeepsItsTaskOutsideTheScene)
{
    const engine::Ref<Node> node = addNode();
    scene->runDependentTask(node, 10, {}, note("finish"));
    node->removeFromParent();
    EXPECT_EQ(framesOf({5, 6}), Events{"finish"});
    // The one reference left is the test's own, so the finished task has released its hold.
    EXPECT_EQ(node->getReferenceCount(), 1);
}

TEST_F(TaskTest, AFinishThatRemovesADialogSparesFinishesThatAreDueButNotProgress)
{
    Node* dialog = addNode();
    Node* part = Node::create();
    dialog->addChild(part);
    // This finish runs first and takes the dialog away while the second one is due in the same
    // frame.
    scene->runDependentTask(dialog, 10, [](Node* node) { node->removeFromParent(); });
    scene->runDependentTask(dialog, 10, {}, note("due as well"));
    // A progress call after the dialog has let go of its part would find no parent and fail here.
    scene->runDependentTask(part, 1000, [](Node* node, float) { EXPECT_NE(node->getParent(), nullptr); });

    EXPECT_EQ(framesOf({0, 20, 20}), Events{"due as well"});
    EXPECT_EQ(scene->getTaskCount(), 0);
}

TEST_F(TaskTest, ATaskStartedByAFinishRunsInThatFrameAndOneStartedByProgressInTheNext)
{
    scene->runDependentTask(scene, 10, [&](Node*) {
        scene->runDependentTask(scene, 0, [&](Node*, float) {
            events.emplace_back("second");
            scene->runDependentTask(scene, 100, noteProgress("third "));
        });
    });
    // The second task starts among the finishes and gets its progress in the same frame. The third
    // starts among the progress calls, so it waits, and the next frame counts in full: 50, with no
    // 0 before it.
    EXPECT_EQ(framesOf({11}), Events{"second"});
    EXPECT_EQ(framesOf({50}), Events{"third 50"});
}

TEST_F(TaskTest, CallbacksMayStartAnyNumberOfTasksDuringAPass)
{
    int finishes = 0;
    std::function<void(Node*)> split = [&](Node* node) {
        ++finishes;
        // Each finish leaves two tasks, which finish in the next frame: 1 + 2 + 4 + ... + 512 =
        // 1023 finishes in ten frames, with 1024 tasks waiting. The list grows while it is being
        // worked through.
        scene->runDependentTask(node, 0, split);
        scene->runDependentTask(node, 0, split);
    };
    scene->runDependentTask(addNode(), 0, split);
    game.step(10);
    EXPECT_EQ(finishes, 1023);
    EXPECT_EQ(scene->getTaskCount(), 1024);
}

TEST_F(TaskTest, AFinishMayRemoveTheSceneItself)
{
    const auto watched = scene->watch();
    scene->runDependentTask(scene, 10, [&](Node*) {
        scene->removeFromParent();
        // The scene has to outlive its removal until this callback returns. Unlike with a removed
        // dialog, neither a new task nor one that is already due may still report.
        scene->runDependentTask(scene, 10, noteProgress(), note("too late"));
        events.emplace_back("removed");
    });
    scene->runDependentTask(scene, 10, noteProgress(), note("dropped"));
    EXPECT_EQ(framesOf({20, 20}), Events{"removed"});
    EXPECT_TRUE(watched.expired());
}

TEST_F(TaskTest, MisuseThrows)
{
    EXPECT_ERROR(scene->runDependentTask(DependentTask()), "node is null");
    EXPECT_ERROR(TaskCounter().decrease(scene), "TaskCounter::decrease() Node counter is zero!");
}

} // namespace
