/*
 * Sends touches and the back key through the harness and compares what the listeners noted in
 * their TouchJournal. Whether a listener hears anything depends on its node being in the running
 * scene and, for the rest of a touch, on its having claimed the finger when it went down.
 */
#include "engine/TestPictures.h"
#include "engine/TouchJournal.h"

using namespace engine;

namespace {

class InputTest : public test::PictureTest {
protected:
    test::TouchJournal journal;
};

TEST_F(InputTest, EachFingerIsFollowedFromItsClaimToItsEnd)
{
    // This finger goes down before anybody listens, so no one claims it and its end goes unheard.
    harness.touchDown({9, 9}, 2);
    test::TouchJournal uninterested;
    journal.listen(*root);
    uninterested.listen(*root, false);

    harness.touchDown({1, 1}, 0);
    harness.touchDown({2, 2}, 1);
    harness.touchUp({3, 3}, 0);
    harness.touchMove({4, 4}, 0);
    harness.touchMove({5, 5}, 1);
    harness.touchCancel({6, 6}, 1);
    harness.touchUp({9, 9}, 2);
    EXPECT_EQ(journal.take(), "began 1,1; began 2,2; ended 3,3; moved 5,5; cancelled 6,6; ");
    EXPECT_EQ(uninterested.take(), "began 1,1; began 2,2; ");
}

TEST_F(InputTest, AListenerHearsOnlyWhileItsNodeIsInTheRunningScene)
{
    Node* owner = Node::create();
    journal.listen(*owner);
    harness.pressBack();
    EXPECT_EQ(journal.take(), "");

    root->addChild(owner);
    harness.step();
    harness.pressBack();
    owner->removeFromParent();
    harness.pressBack();
    EXPECT_EQ(journal.take(), "back; ");
}

TEST_F(InputTest, AListenerMayRemoveItsNodeAndEveryListenerAndAddNewOnes)
{
    test::TouchJournal successor;
    journal.listen(*root);
    Node* owner = add(Node::create());
    input().addKeyListener(*owner, {.onReleased = [&, owner](KeyCode) {
        // The callback goes on after its own removal, so its captures and `owner` have to last
        // until it returns.
        owner->removeFromParent();
        input().removeAllListeners();
        owner->setTag(1);
        successor.listen(*root);
    }});
    harness.step();
    harness.pressBack();
    EXPECT_EQ(journal.take() + successor.take(), "");
    harness.pressBack();
    EXPECT_EQ(journal.take() + successor.take(), "back; ");
}

} // namespace
