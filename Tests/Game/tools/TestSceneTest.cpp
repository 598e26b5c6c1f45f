#include "Game/tools/TestScene.h"
#include "LibSxkit/IoHandle.h"
#include "support/GameHarness.h"

#include <gmock/gmock.h>

TEST(TestScene, LoadsItsOwnArtAndPulsesTheTitle)
{
    test::EngineHarness engine;
    sxlib::IoHandle::instance().setResourcePath({"images"});
    const TestScene* scene = engine.show(TestScene::create());
    EXPECT_THAT(test::shownImages(*scene), testing::ElementsAre("bg_intro.jpg", "intro_title.png"));

    const engine::Node* title = scene->getLayer(LAYER_BACKGROUND)->getChildren().back();
    for (int cycle = 0; cycle < 2; ++cycle) {
        engine.run(1950);
        EXPECT_FLOAT_EQ(title->getScale(), 1);
        engine.run(150);
        EXPECT_NEAR(title->getScale(), 1.1, 0.01);
        engine.run(300);
    }
}
